// What a mowing level hands the player: hamburgers, which double the fighter's size, and a straight blade.
#pragma once

#include <string_view>

#include "actor/weapon/WeaponShape.h"
#include "map/breakable/BonusLevelBreakables.h"

namespace App::Layer::Game {
class PtPMap;
}

namespace App::Layer::Game::BonusLevelBreakable {

namespace BonusLevelBreakableItems {
// Whether a cell's value stands for a hamburger.
bool IsExtendItem(std::string_view value);
// False when the cell is no hamburger. Its place is taken as a world position.
bool CreateItem(PtPMap& map, const BonusLevelBreakablePositionCell& cell);
void CreateExtendItem(PtPMap& map, Vec3 position);
int CountExtendItem(const PositionCells* cells);
}  // namespace BonusLevelBreakableItems

namespace BonusLevelBreakableWeaponDataCreator {
// A straight line of `xLength` points.
Actor::WeaponShape Create(int xLength);
}  // namespace BonusLevelBreakableWeaponDataCreator

}  // namespace App::Layer::Game::BonusLevelBreakable
