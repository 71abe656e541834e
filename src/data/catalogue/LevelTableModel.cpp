/*
 * Loads the level sheets into stat tables sorted by level and works out how far each stat is
 * filled in. LoadCommon does what the arena and platform tables share, with the row reader passed
 * in, and each Init then adds the limits that depend on its own columns. Current picks one of the
 * two arena tables by control mode.
 */
#include "data/catalogue/LevelTableModel.h"

#include <algorithm>

#include "data/table/Tables.h"
#include "foundation/remote/GARemoteParamModel.h"

namespace App::Layer::Game::Data {
namespace {

constexpr std::string_view kSheetName = "level_def";
// Two tips and one piece: with less, no weapon can be drawn and the battle never starts.
constexpr int kMinInk = 3;

// The two kinds of table begin alike.
enum CommonColumn { kLevel, kInk, kPower, kCriticalPower, kRotSpeed, kRecoverSpeed, kCommonColumnCount };
// Both kinds go on from the six common columns, so column 6 is rush power in the arena but move
// speed on the platform.
enum ArenaColumn { kArenaRushPower = kCommonColumnCount, kArenaOfflineCoin };
enum PlatformColumn { kMoveSpeed = kCommonColumnCount, kHp, kPlatformRushPower, kPlatformOfflineCoin };

LevelDef ReadArenaRow(const SheetRow& row) {
  return {{
      .level = row.Int(kLevel),
      .ink = row.Int(kInk),
      .power = row.Float(kPower),
      .critical_power = row.Float(kCriticalPower),
      .rot_speed = row.Float(kRotSpeed),
      .recover_speed = row.Float(kRecoverSpeed),
      .rush_power = row.Float(kArenaRushPower),
      .offline_coin = row.Float(kArenaOfflineCoin),
  }};
}

PtpLevelDef ReadPlatformRow(const SheetRow& row) {
  PtpLevelDef def{{
      .level = row.Int(kLevel),
      .ink = row.Int(kInk, 60),
      .power = row.Float(kPower, 1.2f),
      .critical_power = row.Float(kCriticalPower, 10),
      .rot_speed = row.Float(kRotSpeed, 1.2f),
      .recover_speed = row.Float(kRecoverSpeed, 1.2f),
      .rush_power = row.Float(kPlatformRushPower, 20),
      .offline_coin = row.Float(kPlatformOfflineCoin, 1),
  }};
  def.move_speed = row.Float(kMoveSpeed, 1.2f);
  def.hp = row.Float(kHp, 35);
  return def;
}

// A row counts only if all the given columns are filled, so an empty list counts every row. Gaps
// do not matter: with cells at levels 1, 2 and 4 the result is 4. It is 0 if no row qualifies.
int HighestLevelWith(const Sheet& sheet, std::initializer_list<int> columns) {
  int highest = 0;
  for (const SheetRow& row : sheet.Rows) {
    if (std::ranges::all_of(columns, [&](int column) { return row.IsFilled(column); })) {
      highest = std::max(highest, row.Int(kLevel));
    }
  }
  return highest;
}

template <class Def>
void LoadCommon(StatTable<Def>& table, const Sheet& sheet, Def (*readRow)(const SheetRow&)) {
  // GetLevel falls back to the last row, so there has to be one.
  if (sheet.Rows.empty()) sheet.Place.Refuse("there are no levels");
  table.MaxLevel = HighestLevelWith(sheet, {});
  table.MaxLevel_Ink = HighestLevelWith(sheet, {kInk});
  table.MaxLevel_Power = HighestLevelWith(sheet, {kPower, kCriticalPower});

  table.orderLevelTable.clear();
  for (const SheetRow& row : sheet.Rows) {
    const Def& def = table.orderLevelTable.emplace_back(readRow(row));
    // This needs MaxLevel_Ink from above. If ink is filled in up to level 20, an empty cell at
    // level 21 passes, but an ink of 2 at level 20 is refused. Level 1 is checked even when no ink
    // cell is filled.
    const bool isInkReachable = def.level >= 1 && def.level <= std::max(table.MaxLevel_Ink, 1);
    if (isInkReachable && def.ink < kMinInk) row.Place.Refuse("there is too little ink to draw a weapon");
  }
  // GetLevel's fallback relies on the highest level being last. Rows of equal level keep their
  // file order, so GetLevel finds the one listed first.
  std::ranges::stable_sort(table.orderLevelTable, {}, &Def::level);
}

}  // namespace

void LevelDataTable::Init(Tables& tables, std::string_view path) {
  const Sheet& sheet = tables.GetSheet(path, kSheetName);
  LoadCommon(*this, sheet, ReadArenaRow);
  MaxLevel_Speed = HighestLevelWith(sheet, {kRotSpeed, kRecoverSpeed});
  MaxLevel_Offline = HighestLevelWith(sheet, {kArenaOfflineCoin});
}

void PtpLevelDataTable::Init(Tables& tables, std::string_view path) {
  const Sheet& sheet = tables.GetSheet(path, kSheetName);
  LoadCommon(*this, sheet, ReadPlatformRow);
  MaxLevel_Speed = HighestLevelWith(sheet, {kRotSpeed, kRecoverSpeed, kMoveSpeed});
  MaxLevel_Hp = HighestLevelWith(sheet, {kHp});
  MaxLevel_Offline = HighestLevelWith(sheet, {kPlatformOfflineCoin});
}

void LevelTableModel::Init(Tables& tables) {
  LevelDataTable.Init(tables, DataPath);
  JoystickLevelDataTable.Init(tables, JoystickDataPath);
}

// The mode is asked for on every call, so a switch takes effect at the next query.
const Data::LevelDataTable& LevelTableModel::Current() const {
  return GARemoteParamModel::IsJoyStickParamMode() ? JoystickLevelDataTable : LevelDataTable;
}

}  // namespace App::Layer::Game::Data
