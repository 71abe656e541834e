/*
 * Loads the arena's maps in sheet order, defines their keys in the shared tables and finds a map
 * by its key. A repeated key is logged but both rows stay in the list, and GetMap answers with the
 * later one.
 */
#include "data/catalogue/MapModel.h"

#include <algorithm>

#include "data/table/Tables.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game::Data {
namespace {

// Only a cell that is left out altogether means full strength.
float ReadFactor(const SheetRow& row, int column) { return row.Cells.contains(column) ? row.Float(column) : 1; }

}  // namespace

void MapModel::Init(Tables& tables) {
  MapDataDef.clear();
  for (const SheetRow& row : tables.GetSheet(DataPath, "map_def").Rows) {
    const std::string& key = row.Text(0);
    // The row itself is not in the list yet, so a hit here means an earlier row has the same key.
    if (GetMap(key)) Log::Warning("重複しているマップキーがあります。 key={}", key);
    tables.Define(eKeyKind::Map, key);
    MapDataDef.push_back({
        .mapKey = key,
        .groundKey = row.Text(1),
        .skyKey = row.Text(2),
        .seaKey = row.Text(3),
        .powered = ReadFactor(row, 4),
        .bossPowered = ReadFactor(row, 5),
        .groundColorKey = row.Text(6),
        .skyColorKey = row.Text(7),
        .seaColorKey = row.Text(8),
        .spName = row.Text(9),
    });
  }
}

const MapData* MapModel::GetMap(std::string_view mapKey) const {
  // Searching from the back is what lets a later duplicate win. The pointer holds until the list
  // changes.
  const auto found = std::ranges::find(MapDataDef.rbegin(), MapDataDef.rend(), mapKey, &MapData::mapKey);
  return found == MapDataDef.rend() ? nullptr : &*found;
}

}  // namespace App::Layer::Game::Data
