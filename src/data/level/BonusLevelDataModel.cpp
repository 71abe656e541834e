/*
 * Reads the bonus level layouts into a map by name, then defines the ones with something to break
 * as mowing layouts. Layouts of items alone can still be looked up but are not defined.
 */
#include "data/level/BonusLevelDataModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/table/Tables.h"
#include "foundation/Prelude.h"

namespace App {

// This has to stand in the type's own namespace for the JSON library to find the conversion. A key
// missing from a cell keeps its default value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BonusLevelBreakablePositionCell, value, x, y)

namespace Layer::Game::Data {
namespace {

// A mowing level ends when its last object breaks, so one that holds only items could never be left.
bool HasSomethingToMow(const BonusLevelData& layout) {
  constexpr std::string_view kItemCell = "p";
  return std::ranges::any_of(layout.PositionCells, [&](const auto& cell) { return cell.value != kItemCell; });
}

}  // namespace

void BonusLevelDataModel::Init(Tables& tables) {
  _data.clear();
  tables.ReadObject(BreakableObjectDataPath, [&](const nlohmann::json& root, const TablePlace& file) {
    for (const nlohmann::json& entry : root.at("bonus_levels")) {
      BonusLevelData layout{.BreakableDataName = entry.at("mapname"), .PositionCells = entry.at("data")};
      // The name is copied first because the layout that holds it is moved away in the next
      // statement.
      const std::string name = layout.BreakableDataName;
      if (!_data.insert_or_assign(name, std::move(layout)).second) {
        Log::Warning("{}: the layout \"{}\" is listed twice; the later one is used", file.description, name);
      }
    }
  });
  // Defining waits until the file is read, since a later duplicate may replace a layout and only
  // the final one counts.
  for (const auto& [name, layout] : _data) {
    if (HasSomethingToMow(layout)) tables.Define(eKeyKind::MowingLayout, name);
  }
}

const BonusLevelData* BonusLevelDataModel::TryGetBonusLevelData(std::string_view bonusLevelName) const {
  const auto found = _data.find(bonusLevelName);
  return found == _data.end() ? nullptr : &found->second;
}

}  // namespace Layer::Game::Data
}  // namespace App
