// Turns a level record into what stands in the platform world.
#pragma once

#include <vector>

#include "actor/ActorParam.h"
#include "actor/IGroundAccess.h"
#include "data/level/BonusLevelDataModel.h"
#include "data/level/LevelData.h"

namespace App::Layer::Game {
class PtPGameWorld;
class PtPMap;
}  // namespace App::Layer::Game

namespace App::Layer::Game::PtPLevelBuilder {

// The player with the save's skins and total level.
Actor::ActorParam PlayerFromSave();

// A mowing level comes cut down to its one platform. Throws a FatalError when the design has no such level.
LevelData ReadLevel(const PtPGameWorld& world, int totalLevel);
// The levels of that level's area, then the first of the next area.
std::vector<LevelData> GetLevelListForProgress(const PtPGameWorld& world, int totalLevel);

// Replaces the map with bare platforms under the background, or the sky and sea, of `scenery`.
const std::vector<Ref<IGroundAccess>>& CreateMap(PtPMap& map, const std::vector<std::string>& groundNames,
                                                 const LevelData& scenery);
void PlantLayout(PtPGameWorld& world, const BonusLevelData& layout);

// Replaces the platforms, scenery, gimmicks, items, plants, fighters and prisoner. Both allies are left shown.
void Build(PtPGameWorld& world, const LevelData& level, const Actor::ActorParam& player);

}  // namespace App::Layer::Game::PtPLevelBuilder
