/*
 * Turns the pattern sheets into lists of records sorted by minimum level and finds the record that
 * applies at a given level. ReadRow passes each block of a row to RowMerger, which finds or
 * creates the record through RecordAt and merges the cells into it. The getters then search the
 * same lists by bisection, so the sorted order that RecordAt keeps is what makes them work. Once
 * all rows are read, Init insists on a record for level 0 in each list, so lookups at level 0 and
 * above find one. NpcRangeDataModel holds one such set for each play mode.
 */
#include "data/arena/NpcRangeDataModel.h"

#include <algorithm>

#include "data/table/Cell.h"
#include "data/table/Tables.h"
#include "foundation/Prelude.h"
#include "foundation/remote/GARemoteParamModel.h"

namespace App::Layer::Game::Data {
namespace {

// A row holds eleven independent blocks of cells, each starting with its minimum level.
struct Block {
  std::string_view name;
  int firstColumn;
  // The cells after the minimum level, which is not counted.
  int valueCount;

  int MinLevel(const SheetRow& row) const { return row.Int(firstColumn); }
  // Value cells start right after the minimum level: for the AI kinds, at column 21, Value(0) is
  // 22 and Value(1) is 23.
  int Value(int index) const { return firstColumn + 1 + index; }

  bool IsFilledIn(const SheetRow& row) const {
    // Covers the minimum level and all the values. For the gimmicks that is columns 33 to 37,
    // since Value(4) is 38.
    for (int column = firstColumn; column < Value(valueCount); ++column) {
      if (!row.IsFilled(column)) return false;
    }
    return true;
  }
};

// Each block ends one column short of the next: the skins take columns 0 and 1, and the weapon
// skins start at 3.
constexpr Block kSkins{"skins", 0, 1};
constexpr Block kWeaponSkins{"weapon skins", 3, 1};
constexpr Block kWeapons{"weapons", 6, 1};
constexpr Block kSpearWeapons{"spear weapons", 9, 1};
constexpr Block kMaps{"maps", 12, 1};
constexpr Block kBosses{"bosses", 15, 1};
constexpr Block kBossMaps{"boss maps", 18, 1};
constexpr Block kAiKinds{"AI kinds", 21, 2};
constexpr Block kAutoChange{"weapon change", 25, 2};
constexpr Block kCounts{"opponent count", 29, 2};
constexpr Block kGimmicks{"gimmicks", 33, 4};

// The record of a minimum level, put in its sorted place if it is new, and whether it is.
template <class Record>
std::pair<Record&, bool> RecordAt(std::vector<Record>& records, int minLevel) {
  const auto at = std::ranges::lower_bound(records, minLevel, {}, &Record::minLevel);
  if (at != records.end() && at->minLevel == minLevel) return {*at, false};
  // Inserting may move the other records, so a reference from an earlier call on the same list is
  // no longer valid. The inner braces fill the MinLevelData base, and the other members keep their
  // defaults.
  return {*records.insert(at, Record{{minLevel}}), true};
}

// Keeps the first of each entry and leaves the order alone. The order matters, because CupData
// picks entries by index.
template <class T>
void RemoveRepeats(std::vector<T>& list) {
  std::vector<T> unique;
  for (const T& entry : list) {
    if (std::ranges::find(unique, entry) == unique.end()) unique.push_back(entry);
  }
  list = std::move(unique);
}

// Merges the blocks of one row into the records read so far. A block with a blank cell does not count.
struct RowMerger {
  const SheetRow& row;
  Tables& tables;

  // Rows of one minimum level add up. Repeats make a key more likely, but only within a list that stands alone.
  template <class Record, class Key>
  void List(const Block& block, std::vector<Record>& records, std::vector<Key> Record::*member, eKeyKind kind) const {
    if (!block.IsFilledIn(row)) return;
    const auto [record, isNew] = RecordAt(records, block.MinLevel(row));
    std::vector<Key>& keys = record.*member;
    for (const std::string& piece : row.List(block.Value(0))) {
      if constexpr (std::is_same_v<Key, int>) {
        // Text that is not a number becomes id 0 and goes to Use like any other id.
        keys.push_back(Cell::ToInt(piece).value_or(0));
      } else {
        keys.push_back(piece);
      }
      tables.Use(kind, keys.back(), row.Place);
    }
    // CupData picks from these lists without asking whether they are empty, so an empty one has to
    // stop here.
    if (keys.empty()) row.Place.Refuse(fmt::format("the list of {} is empty", block.name));
    // A single row with a, a, b gives a two chances in three. If a second row of the same level
    // adds c, the list becomes a, b, c, and the earlier repeat is lost too.
    if (!isNew) RemoveRepeats(keys);
  }

  // Each row adds one weight to the table of its minimum level.
  template <class Record, class Key>
  void Weight(const Block& block, std::vector<Record>& records, Key key) const {
    if (!block.IsFilledIn(row)) return;
    auto& weights = RecordAt(records, block.MinLevel(row)).first.weight;
    // The first weight for a key stays, and later ones are dropped with a warning.
    if (std::ranges::find(weights, key, &std::pair<Key, int>::first) != weights.end()) {
      Log::Warning("{}: a second weight for the same entry of {} is ignored", row.Place.description, block.name);
      return;
    }
    weights.emplace_back(key, row.Int(block.Value(1)));
  }

  // The first row of a minimum level wins. `values` are the record's numbers, in the order of their cells.
  template <class Record, class... Values>
  void Range(const Block& block, std::vector<Record>& records, Values... values) const {
    if (!block.IsFilledIn(row)) return;
    const auto [record, isNew] = RecordAt(records, block.MinLevel(row));
    // The values fill the record's members in order of declaration, so the arguments in ReadRow
    // must follow the order of the struct's fields.
    if (isNew) record = Record{{record.minLevel}, values...};
  }
};

// Past the last record that applies.
template <class Record>
auto EndOfReached(const std::vector<Record>& records, int totalLevelIndex) {
  // With minimum levels 0, 10 and 20, level 10 gives the position of the 20 record, and level 25
  // gives the end of the list.
  return std::ranges::upper_bound(records, totalLevelIndex, {}, &Record::minLevel);
}

template <class Record>
const Record* GetMinLevelData(const std::vector<Record>& records, int totalLevelIndex) {
  const auto end = EndOfReached(records, totalLevelIndex);
  // The record just before that position is the last one reached. If the position is the
  // beginning, the level lies below the first record and the answer is null.
  if (end != records.begin()) return &*std::prev(end);
  Log::Error("最小レベルが見つかりませんでした。");
  return nullptr;
}

}  // namespace

// The old records are cleared first; otherwise a second Init would merge its rows into them.
void NpcRangeDataModelInner::Init(Tables& tables, std::string_view path, eKeyKind bossKind) {
  *this = {};
  const Sheet& sheet = tables.GetSheet(path, "npc_pattern_data");
  for (const SheetRow& row : sheet.Rows) ReadRow(row, tables, bossKind);

  // Runs after the last row, because rows may come in any order and any of them may supply level
  // 0.
  const auto requireLevelZero = [&](const Block& block, const auto& records) {
    if (EndOfReached(records, 0) != records.begin()) return;
    sheet.Place.Refuse(fmt::format("no complete row gives the {} for level 0", block.name));
  };
  requireLevelZero(kSkins, _npcSkinDatas);
  requireLevelZero(kWeaponSkins, _npcWeaponSkinDatas);
  requireLevelZero(kWeapons, _npcWeaponDatas);
  requireLevelZero(kSpearWeapons, _npcSpearWeaponDatas);
  requireLevelZero(kMaps, _npcMapDatas);
  requireLevelZero(kBosses, _npcBossDatas);
  requireLevelZero(kBossMaps, _npcBossMapDatas);
  requireLevelZero(kAiKinds, _npcAiTypeDatas);
  requireLevelZero(kAutoChange, _npcAutoChangeWeaponDatas);
  requireLevelZero(kCounts, _npcCountRangeDatas);
  requireLevelZero(kGimmicks, _npcGimmickRangeDatas);
}

void NpcRangeDataModelInner::ReadRow(const SheetRow& row, Tables& tables, eKeyKind bossKind) {
  const RowMerger merge{row, tables};
  merge.List(kSkins, _npcSkinDatas, &NpcSkinData::npcSkinKeys, eKeyKind::Skin);
  merge.List(kWeaponSkins, _npcWeaponSkinDatas, &NpcWeaponSkinData::weaponSkinKeys, eKeyKind::WeaponSkin);
  merge.List(kWeapons, _npcWeaponDatas, &NpcWeaponData::weaponIds, eKeyKind::WeaponShape);
  merge.List(kSpearWeapons, _npcSpearWeaponDatas, &NpcSpearWeaponData::spearWeaponIds, eKeyKind::WeaponShape);
  merge.List(kMaps, _npcMapDatas, &NpcMapData::mapKeys, eKeyKind::Map);
  // The kind differs between the two sets, so boss ids are matched with the boss sheet of the same
  // play mode.
  merge.List(kBosses, _npcBossDatas, &NpcBossData::bossIds, bossKind);
  merge.List(kBossMaps, _npcBossMapDatas, &NpcMapData::mapKeys, eKeyKind::Map);
  // The arguments of the calls from here on are read before the block is checked, so these cells
  // are parsed on each row, even if an incomplete block then discards them.
  merge.Weight(kAiKinds, _npcAiTypeDatas, ParseAiType(row.Text(kAiKinds.Value(0))));
  merge.Weight(kAutoChange, _npcAutoChangeWeaponDatas, row.Flag(kAutoChange.Value(0)));

  // A stage has at least one opponent, so smaller numbers in the sheet are raised to 1.
  const auto opponents = [&](int index) { return std::max(row.Int(kCounts.Value(index)), 1); };
  const auto gimmicks = [&](int index) { return row.Int(kGimmicks.Value(index)); };
  merge.Range(kCounts, _npcCountRangeDatas, opponents(0), opponents(1));
  merge.Range(kGimmicks, _npcGimmickRangeDatas, gimmicks(0), gimmicks(1), gimmicks(2), gimmicks(3));
}

// This and the getters below return a pointer into the model's own list, so it must not be kept
// past the next Init.
const NpcSkinData* NpcRangeDataModelInner::GetCurrentSkinData(int totalLevelIndex) const {
  return GetMinLevelData(_npcSkinDatas, totalLevelIndex);
}

const NpcWeaponSkinData* NpcRangeDataModelInner::GetCurrentWeaponSkinData(int totalLevelIndex) const {
  return GetMinLevelData(_npcWeaponSkinDatas, totalLevelIndex);
}

const NpcWeaponData* NpcRangeDataModelInner::GetCurrentWeaponData(int totalLevelIndex) const {
  return GetMinLevelData(_npcWeaponDatas, totalLevelIndex);
}

const NpcSpearWeaponData* NpcRangeDataModelInner::GetCurrentSpearWeaponData(int totalLevelIndex) const {
  return GetMinLevelData(_npcSpearWeaponDatas, totalLevelIndex);
}

const NpcMapData* NpcRangeDataModelInner::GetCurrentMapData(int totalLevelIndex) const {
  return GetMinLevelData(_npcMapDatas, totalLevelIndex);
}

// Boss maps use the same record type as ordinary maps but have their own list and their own
// minimum levels.
const NpcMapData* NpcRangeDataModelInner::GetCurrentBossMapData(int totalLevelIndex) const {
  return GetMinLevelData(_npcBossMapDatas, totalLevelIndex);
}

const NpcBossData* NpcRangeDataModelInner::GetCurrentBossData(int totalLevelIndex) const {
  return GetMinLevelData(_npcBossDatas, totalLevelIndex);
}

const NpcAiTypeData* NpcRangeDataModelInner::GetCurrentAiTypeData(int totalLevelIndex) const {
  return GetMinLevelData(_npcAiTypeDatas, totalLevelIndex);
}

const NpcAutoWeaponChangeData* NpcRangeDataModelInner::GetCurrentAutoWeaponChangeData(int totalLevelIndex) const {
  return GetMinLevelData(_npcAutoChangeWeaponDatas, totalLevelIndex);
}

const NpcCountRangeData* NpcRangeDataModelInner::GetCurrentNpcCountRangeData(int totalLevelIndex) const {
  return GetMinLevelData(_npcCountRangeDatas, totalLevelIndex);
}

const NpcGimmickRangeData* NpcRangeDataModelInner::GetCurrentGimmickRangeData(int totalLevelIndex) const {
  return GetMinLevelData(_npcGimmickRangeDatas, totalLevelIndex);
}

// Returns copies of each map record up to the level, not only the one that applies: with minimum
// levels 0, 10 and 20, level 10 gives the first two.
std::vector<NpcMapData> NpcRangeDataModelInner::GetFirstToCurrentMapData(int totalLevelIndex) const {
  std::vector<NpcMapData> reached(_npcMapDatas.begin(), EndOfReached(_npcMapDatas, totalLevelIndex));
  if (reached.empty()) Log::Error("最小カップが見つかりませんでした。");
  return reached;
}

// Both sets are loaded whatever the mode, so GetAccess_AutoSwitch can change between them without
// reading again.
void NpcRangeDataModel::Init(Tables& tables) {
  _modelInner.Init(tables, DataPath, eKeyKind::Boss);
  _joystickModelInner.Init(tables, JoyStickDataPath, eKeyKind::JoystickBoss);
}

// The mode is checked on each call. CupData's constructor asks once and uses that set for the
// whole cup, so its draws do not mix the two.
const NpcRangeDataModelInner& NpcRangeDataModel::GetAccess_AutoSwitch() const {
  return GARemoteParamModel::IsJoyStickParamMode() ? _joystickModelInner : _modelInner;
}

}  // namespace App::Layer::Game::Data
