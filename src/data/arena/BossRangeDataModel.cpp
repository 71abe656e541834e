/*
 * Reads the two boss sheets and finds bosses in them by id. Init turns each row into a
 * BossCupPatternData, reports the keys it uses to Tables and defines its id there. The sheets have
 * the same layout but separate lists and key kinds, so one id may stand for different bosses in
 * the two modes.
 */
#include "data/arena/BossRangeDataModel.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/table/Cell.h"
#include "data/table/Tables.h"
#include "foundation/remote/GARemoteParamModel.h"

namespace App::Layer::Game::Data {
namespace {

constexpr Cell::Word<eOutlineWallPattern> kWallWords[] = {{"上下", eOutlineWallPattern::TopBottom},
                                                          {"左右", eOutlineWallPattern::RightLeft}};

std::vector<int> ReadWeaponIds(const SheetRow& row, int column) {
  std::vector<int> ids;
  for (const std::string& piece : row.List(column)) {
    const std::optional<int> id = Cell::ToInt(piece);
    if (!id) row.Place.Refuse(fmt::format("\"{}\" is not the number of a weapon shape", piece));
    // This relies on Refuse not returning, since an empty optional must not be dereferenced.
    ids.push_back(*id);
  }
  return ids;
}

BossCupPatternData ReadBoss(const SheetRow& row, Tables& tables) {
  BossCupPatternData boss{
      .id = row.Int(0),
      .skinKey = row.Text(1),
      .weaponSkinKey = row.Text(2),
      .aiType = ParseAiType(row.Text(3)),
      .isWeaponAutoChange = row.Flag(4),
      .weaponIds = ReadWeaponIds(row, 5),
      .spearWeaponIds = ReadWeaponIds(row, 6),
      .wallPattern = Cell::ToValue(row.Text(7), kWallWords, eOutlineWallPattern::None),
  };
  // Only the list that matches the AI type must be filled: spear weapons for a spear boss, the
  // ordinary ones for the rest. CupData later draws the boss's weapon from that list and needs at
  // least one entry.
  if (boss.UsedWeaponIds().empty()) row.Place.Refuse("the boss has no weapon for its kind of AI");
  tables.Use(eKeyKind::Skin, boss.skinKey, row.Place);
  tables.Use(eKeyKind::WeaponSkin, boss.weaponSkinKey, row.Place);
  for (int id : boss.UsedWeaponIds()) tables.Use(eKeyKind::WeaponShape, id, row.Place);
  return boss;
}

std::vector<BossCupPatternData> ReadBosses(Tables& tables, std::string_view path, eKeyKind kind) {
  std::vector<BossCupPatternData> bosses;
  for (const SheetRow& row : tables.GetSheet(path, "boss_range_data").Rows) {
    tables.Define(kind, bosses.emplace_back(ReadBoss(row, tables)).id);
  }
  return bosses;
}

// The pointer leads into the vector, so it holds only until Init replaces the list.
const BossCupPatternData* Find(const std::vector<BossCupPatternData>& bosses, int id) {
  const auto found = std::ranges::find(bosses, id, &BossCupPatternData::id);
  return found == bosses.end() ? nullptr : &*found;
}

}  // namespace

void BossRangeDataModel::Init(Tables& tables) {
  _bosses = ReadBosses(tables, DataPath, eKeyKind::Boss);
  _joystickBosses = ReadBosses(tables, JoyStickDataPath, eKeyKind::JoystickBoss);
}

const BossCupPatternData* BossRangeDataModel::FindData(int id) const { return Find(_bosses, id); }

const BossCupPatternData* BossRangeDataModel::JoyStickFindData(int id) const { return Find(_joystickBosses, id); }

// The mode is asked on each call. NpcRangeDataModel switches on the same flag, so ids drawn from
// its patterns are looked up in the matching boss list.
const BossCupPatternData* BossRangeDataModel::FindData_AutoSwitchJoyStick(int id) const {
  return GARemoteParamModel::IsJoyStickParamMode() ? JoyStickFindData(id) : FindData(id);
}

}  // namespace App::Layer::Game::Data
