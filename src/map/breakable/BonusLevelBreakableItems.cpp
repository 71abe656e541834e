/*
 * Spawns an item for a layout cell valued "p" and builds a blade from its length alone. CreateItem
 * answers false for other cells and leaves them to the caller.
 */
#include "map/breakable/BonusLevelBreakableItems.h"

#include <algorithm>

#include "map/PtPMap.h"

namespace App::Layer::Game::BonusLevelBreakable {

bool BonusLevelBreakableItems::IsExtendItem(std::string_view value) { return value == "p"; }

bool BonusLevelBreakableItems::CreateItem(PtPMap& map, const BonusLevelBreakablePositionCell& cell) {
  if (!IsExtendItem(cell.value)) return false;
  // The layout is flat: a cell's y becomes the world's z.
  CreateExtendItem(map, {cell.x, 0, cell.y});
  return true;
}

void BonusLevelBreakableItems::CreateExtendItem(PtPMap& map, Vec3 position) {
  map.SpawnItem(eItem::BonusExtendWeaponHamburger, position, true);
}

int BonusLevelBreakableItems::CountExtendItem(const PositionCells* cells) {
  if (!cells) return 0;
  return static_cast<int>(std::ranges::count_if(*cells, IsExtendItem, &BonusLevelBreakablePositionCell::value));
}

Actor::WeaponShape BonusLevelBreakableWeaponDataCreator::Create(int xLength) {
  constexpr float kHalfSpacing = 0.02f;
  constexpr float kDistanceAhead = 0.13f;
  Actor::WeaponShape blade;
  for (int k = 0; k < xLength; ++k) {
    // Points lie 0.04 apart: an xLength of 3 gives x = -0.06, -0.02 and 0.02, and 0 gives an empty
    // list.
    blade.pos_list.insert(blade.pos_list.end(), {static_cast<float>(2 * k - xLength) * kHalfSpacing, kDistanceAhead});
  }
  return blade;
}

}  // namespace App::Layer::Game::BonusLevelBreakable
