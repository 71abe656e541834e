#pragma once

#include "actor/ActorParam.h"
#include "data/arena/CupData.h"
#include "data/catalogue/AvatarListModel.h"
#include "data/level/LevelData.h"

namespace App::Layer::Game::Actor {

// Both fill an opponent's spawn record from the tables, and leave the fields that they know nothing of as they are.
// They throw std::out_of_range for an index or a skin key that the tables do not have.

namespace ActorParamCalculator {
// The arena's. The boss has no use for the two indices, and `npc_isBoss` is the caller's to set.
void CalcAndSet(ActorParam& param, const Data::CupData& cupData, const Data::AvatarListModel& avatarListModel,
                float mapFactor, bool isBoss, int stageIndex, int npcIndex);
}  // namespace ActorParamCalculator

namespace PtPActorParamCalculator {
void CalcAndSet(ActorParam& param, const LevelData::PlatformEnemy& enemy, const Data::AvatarListModel& avatarListModel,
                int platformIndex, int npcIndex);
}  // namespace PtPActorParamCalculator

}  // namespace App::Layer::Game::Actor
