/*
 * Loads the level designs of one preset and maps any total level to one of them. Init parses the
 * rows into a map sorted by level, gathers the loop levels in sheet order, then checks for gaps
 * and for an empty loop. Lookups go through GetLevelIndex first, which leaves designed levels as
 * they are and wraps later ones around the loop.
 */
#include "data/level/MultiPlatformLevelDesignModel.h"

#include "data/table/Tables.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game::Data {
namespace {

using Designs = std::map<int, MultiPlatformLevelDesign>;

bool ReportIfNull(const SheetRow& row) {
  if (row.IsNull) Log::Error("空のデータが含まれています。");
  return row.IsNull;
}

// The save moves on to a level before it is built, so a level that is missing would lock the player out for good.
void RefuseGaps(const Designs& designs, const std::map<int, TablePlace>& places, const Sheet& sheet) {
  // Negative levels are passed over. With levels 0, 1 and 3, expected is 2 when the walk meets 3,
  // so the row of level 3 is refused.
  int expected = 0;
  for (auto design = designs.lower_bound(0); design != designs.end(); ++design, ++expected) {
    if (design->first == expected) continue;
    places.at(design->first).Refuse(fmt::format("level {} is missing before level {}", expected, design->first));
  }
  // The counter is still 0 only if the walk met no level from 0 up.
  if (expected == 0) sheet.Place.Refuse("level 0 is missing");
}

}  // namespace

std::string MultiPlatformLevelDesignModel::DataPath(int abInt) {
  return fmt::format("settings/MultiPlatformLevelDesign{}", abInt);
}

void MultiPlatformLevelDesignModel::Init(Tables& tables, int abInt) {
  *this = {};
  const Sheet& sheet = tables.GetSheet(DataPath(abInt), "level_def");
  std::map<int, TablePlace> places;
  for (const SheetRow& row : sheet.Rows) {
    if (ReportIfNull(row)) continue;
    MultiPlatformLevelDesign design = MultiPlatformLevelDesign::ParseAll(row, tables);
    const int level = design.Level;
    // A repeated level is logged, and the later row replaces both the design and its place.
    if (_designs.contains(level)) Log::Error("レベルデザインデータが重複しています。{}", level);
    _designs[level] = std::move(design);
    places[level] = row.Place;
  }
  for (const SheetRow& row : sheet.Rows) {
    if (ReportIfNull(row)) continue;
    if (const auto level = MultiPlatformLevelDesign::LoopLevelOf(row)) _loopLevels.push_back(*level);
  }

  RefuseGaps(_designs, places, sheet);
  if (_loopLevels.empty()) sheet.Place.Refuse("no level is marked for the loop");
}

// With designs up to 9 and loop levels 5, 6, 7 and 8, total level 10 gives 1 % 4 and so 6, and 13
// gives 4 % 4 = 0 and so 5.
int MultiPlatformLevelDesignModel::GetLevelIndex(int totalLevelIndex) const {
  const int last = GetDesignMaxLevelIndex();
  if (totalLevelIndex <= last) return totalLevelIndex;
  if (_loopLevels.empty()) return -1;
  // The first level past the designs takes loop position 1; position 0 ends the first round.
  return _loopLevels[(totalLevelIndex - last) % std::ssize(_loopLevels)];
}

const MultiPlatformLevelDesign* MultiPlatformLevelDesignModel::TryGetDesign(int totalLevelIndex) const {
  return TryGetDesignOriginal(GetLevelIndex(totalLevelIndex));
}

const MultiPlatformLevelDesign* MultiPlatformLevelDesignModel::TryGetDesignOriginal(int totalLevelIndex) const {
  const auto found = _designs.find(totalLevelIndex);
  return found == _designs.end() ? nullptr : &found->second;
}

int MultiPlatformLevelDesignModel::GetDesignMaxLevelIndex() const {
  // The map is sorted, so its last key is the highest level.
  return _designs.empty() ? 0 : _designs.rbegin()->first;
}

}  // namespace App::Layer::Game::Data
