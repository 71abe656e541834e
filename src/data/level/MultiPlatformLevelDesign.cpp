/*
 * Reads one row of the level design sheet into a MultiPlatformLevelDesign. ParseAll takes the
 * cells of the whole level first, then goes through the platforms, and each platform reads its own
 * gimmicks and opponents from slots at fixed offsets in the row. Counts are checked against the
 * widths of those groups, because an index that is too large would land in a neighbour's cells.
 * The keys that a row mentions are passed to Tables::Use together with the row's place.
 * LoopLevelOf stands apart and reads just the loop mark and the level number.
 */
#include "data/level/MultiPlatformLevelDesign.h"

#include <fmt/core.h>

#include "data/table/Cell.h"
#include "data/table/Tables.h"

namespace App::Layer::Game::Data {
namespace {

using Design = MultiPlatformLevelDesign;

// The first column of each group. A group runs platform by platform, with one cell for each gimmick or opponent slot.
// tools/tables/level_sheet.py writes the same layout.
enum Column {
  kLevel = 0,
  kAreaId = 1,
  kUseForLoop = 2,
  kKeyGet = 3,
  kGroundCount = 4,
  kBreakableName = 5,
  // Groups with one cell per platform are PlatformMaxSize wide: shapes take columns 6 to 9, sizes
  // 10 to 13.
  kShapes = 6,
  kSizes = 10,
  kMapStyle = 14,
  kMapColor = 15,
  kSeaColor = 16,
  kSkyColor = 17,
  // Four platforms with two gimmick slots each fill 8 columns, 18 to 25, so the positions begin at
  // 26. A change to GimmickMaxSize or PlatformMaxSize moves every group after it.
  kGimmicks = 18,
  kGimmickPositions = 26,
  kWalls = 34,
  kAllyCount = 38,
  kEnemyCounts = 39,
  // From here on each group has 40 cells, ten opponents for each of four platforms. Opponent 3 of
  // platform 2 has slot 2 * 10 + 3 = 23, so its boss flag is in column 66.
  kIsBoss = 43,
  kIsHavingKey = 83,
  kStartWeapon = 123,
  kAiType = 163,
  kAutoChange = 203,
  kAutoChangeWeapons = 243,
  kPower = 283,
  kCriticalPower = 323,
  kRotSpeed = 363,
  kRotRecoverSpeed = 403,
  kMoveSpeed = 443,
  kDefence = 483,
  kDownHp = 523,
  kEnemySize = 563,
  kSkin = 603,
  kWeaponSkin = 643,
};

constexpr Cell::Word<eGroundShape> kShapeWords[] = {
    {"circle", eGroundShape::Cylinder},
    {"star", eGroundShape::StarPrism},
    {"square", eGroundShape::QuadrangularPrism},
    {"triangle", eGroundShape::TriangularPrism},
    {"hexagon", eGroundShape::HexagonalColumn},
    {"eight", eGroundShape::Eight},
    {"five", eGroundShape::Five},
    {"heart", eGroundShape::Heart},
    {"dsquare", eGroundShape::DoubleSquare},
};
constexpr Cell::Word<eGroundSize> kSizeWords[] = {
    {"l", eGroundSize::Big}, {"m", eGroundSize::Mid}, {"s", eGroundSize::Small}};
constexpr Cell::Word<eMapColor> kColorWords[] = {
    {"brn", eMapColor::brown}, {"grn", eMapColor::green}, {"orn", eMapColor::orange}, {"blu", eMapColor::blue},
    {"red", eMapColor::red},   {"yel", eMapColor::yelow}, {"gry", eMapColor::gray},
};
// None has no word here. ReadGimmicks passes it as the fallback and takes it as the end of the
// list.
constexpr Cell::Word<eMapGimmick> kGimmickWords[] = {{"bumper", eMapGimmick::Bumper}, {"vault", eMapGimmick::Vault}};
constexpr Cell::Word<eOutlineWallPattern> kWallWords[] = {
    {"TopBottom", eOutlineWallPattern::TopBottom},
    {"RightLeft", eOutlineWallPattern::RightLeft},
    {"all", eOutlineWallPattern::All},
};

// Takes the exact lower-case word "true" besides whatever Flag accepts.
bool ReadBoolean(const SheetRow& row, int column) { return row.Flag(column) || row.Text(column) == "true"; }

// The list ends at the first piece that is not a weapon's id.
std::vector<int> ReadWeaponIds(std::string_view cell) {
  std::vector<int> ids;
  for (std::string_view piece : Cell::Split(cell, ',')) {
    // An empty piece is skipped and does not end the list: "3,,5" gives 3 and 5, while "3,-1,5"
    // gives only 3.
    if (piece.empty()) continue;
    const int id = Cell::ToInt(piece).value_or(-1);
    // Text that is no number becomes -1 and so ends the list as a negative id does. The size test
    // stops before a 31st id is added.
    if (id < 0 || std::ssize(ids) == Design::AutoChangeWeaponMaxSize) break;
    ids.push_back(id);
  }
  return ids;
}

// `slot` counts through the opponent slots of all platforms.
LevelData::PlatformEnemy ReadEnemy(const SheetRow& row, int slot) {
  // A default-constructed opponent supplies the fallbacks, so the defaults in LevelData.h are the
  // one place to change them.
  const LevelData::PlatformEnemy blank;
  LevelData::PlatformEnemy enemy{
      .Power = row.Float(kPower + slot, blank.Power),
      .CriticalPower = row.Float(kCriticalPower + slot, blank.CriticalPower),
      .RotSpeed = row.Float(kRotSpeed + slot, blank.RotSpeed),
      .RotRecoverSpeed = row.Float(kRotRecoverSpeed + slot, blank.RotRecoverSpeed),
      .MoveSpeed = row.Float(kMoveSpeed + slot, blank.MoveSpeed),
      .Defence = row.Float(kDefence + slot, blank.Defence),
      .AvatarKey = row.TextOr(kSkin + slot, blank.AvatarKey),
      .WeaponAvatarKey = row.TextOr(kWeaponSkin + slot, blank.WeaponAvatarKey),
      .StartWeaponId = row.Int(kStartWeapon + slot, blank.StartWeaponId),
      .WeaponIds = ReadWeaponIds(row.Text(kAutoChangeWeapons + slot)),
      .AIType = ParseAiType(row.Text(kAiType + slot)),
      .Size = row.Float(kEnemySize + slot, blank.Size),
      .IsBoss = ReadBoolean(row, kIsBoss + slot),
      .IsHavingKey = ReadBoolean(row, kIsHavingKey + slot),
      .DownHp = row.Float(kDownHp + slot, blank.DownHp),
  };
  // With nothing to change to, it keeps its first weapon.
  enemy.AutoChangeWeapon = ReadBoolean(row, kAutoChange + slot) && !enemy.WeaponIds.empty();
  return enemy;
}

// Passes on the keys of one opponent, with the place of its row. Both skins are passed for every
// opponent, defaults included.
void UseKeys(const LevelData::PlatformEnemy& enemy, Tables& tables, const TablePlace& place) {
  tables.Use(eKeyKind::Skin, enemy.AvatarKey, place);
  tables.Use(eKeyKind::WeaponSkin, enemy.WeaponAvatarKey, place);
  // A negative id stands for the opponents' default shape.
  if (enemy.StartWeaponId >= 0) tables.Use(eKeyKind::WeaponShape, enemy.StartWeaponId, place);
  // Ids listed beside an auto-change flag that is off stay in WeaponIds but are not passed on.
  if (!enemy.AutoChangeWeapon) return;
  for (int id : enemy.WeaponIds) tables.Use(eKeyKind::WeaponShape, id, place);
}

// An empty slot hides the ones after it.
std::vector<LevelData::PlatformGimmick> ReadGimmicks(const SheetRow& row, int platform) {
  std::vector<LevelData::PlatformGimmick> gimmicks;
  for (int index = 0; index < Design::GimmickMaxSize; ++index) {
    // Platform 3, index 1 gives slot 7, which is column 25 for the gimmick and 33 for its
    // position.
    const int slot = platform * Design::GimmickMaxSize + index;
    const eMapGimmick gimmick = Cell::ToValue(row.Text(kGimmicks + slot), kGimmickWords, eMapGimmick::None);
    if (gimmick == eMapGimmick::None) break;
    gimmicks.push_back({.Gimmick = gimmick, .PositionIndex = row.Int(kGimmickPositions + slot)});
  }
  return gimmicks;
}

// Both bounds are allowed values. The refusal names the row through its Place, and `what` says
// which count is meant.
int ReadCount(const SheetRow& row, int column, int least, int most, std::string_view what) {
  const int count = row.Int(column);
  if (count < least || count > most)
    row.Place.Refuse(fmt::format("{} must be {} to {}, not {}", what, least, most, count));
  return count;
}

Design::Platform ReadPlatform(const SheetRow& row, int index) {
  Design::Platform platform{
      .Shape = Cell::ToValue(row.Text(kShapes + index), kShapeWords, eGroundShape::Cylinder),
      .Size = Cell::ToValue(row.Text(kSizes + index), kSizeWords, eGroundSize::Mid),
      .Gimmicks = ReadGimmicks(row, index),
      .OutlineWallPattern = Cell::ToValue(row.Text(kWalls + index), kWallWords, eOutlineWallPattern::None),
  };
  // A mowing level may have platforms without opponents; any other level needs at least one on
  // each platform.
  const int leastEnemies = row.IsFilled(kBreakableName) ? 0 : 1;
  // The upper bound keeps the slots apart: an eleventh opponent of platform 0 would have slot 10,
  // which is the first of platform 1.
  const int enemyCount = ReadCount(row, kEnemyCounts + index, leastEnemies, Design::EnemyMaxSize,
                                   fmt::format("the opponents of platform {}", index));
  for (int enemy = 0; enemy < enemyCount; ++enemy) {
    platform.Enemies.push_back(ReadEnemy(row, index * Design::EnemyMaxSize + enemy));
  }
  return platform;
}

}  // namespace

// Cells are read by column number, so a row must follow the layout of Column.
MultiPlatformLevelDesign MultiPlatformLevelDesign::ParseAll(const SheetRow& row, Tables& tables) {
  Design design{
      .Level = row.Int(kLevel),
      .AreaId = row.TextOr(kAreaId, "-1"),
      .KeyGet = ReadBoolean(row, kKeyGet),
      .BonusLevelBreakableName = row.TextOr(kBreakableName, ""),
      .MapStyle = row.TextOr(kMapStyle, ""),
      .MapColor = Cell::ToValue(row.Text(kMapColor), kColorWords, eMapColor::brown),
      .SeaColor = row.TextOr(kSeaColor, "blu"),
      .SkyColor = row.TextOr(kSkyColor, "blu"),
      .AllyCount = row.Int(kAllyCount),
  };
  // Tests the cell and not the name, so an ordinary level asks for no mowing layout.
  if (row.IsFilled(kBreakableName)) tables.Use(eKeyKind::MowingLayout, design.BonusLevelBreakableName, row.Place);

  // A fifth platform would take its shape from column 10, the first of the sizes.
  const int platformCount = ReadCount(row, kGroundCount, 1, PlatformMaxSize, "the platforms");
  for (int index = 0; index < platformCount; ++index) {
    // The reference points into design.Platforms and holds only until the next emplace_back, which
    // comes after the keys of this platform have been passed on.
    const Platform& platform = design.Platforms.emplace_back(ReadPlatform(row, index));
    for (const LevelData::PlatformEnemy& enemy : platform.Enemies) UseKeys(enemy, tables, row.Place);
  }
  return design;
}

// Needs no parsed design, so the model can collect the loop in a pass of its own.
std::optional<int> MultiPlatformLevelDesign::LoopLevelOf(const SheetRow& row) {
  if (!ReadBoolean(row, kUseForLoop)) return std::nullopt;
  return row.Int(kLevel);
}

}  // namespace App::Layer::Game::Data
