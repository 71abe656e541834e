// The pieces that both modes build a level from: spawn records, gimmicks and booster items.
#pragma once

#include <vector>

#include "actor/ActorParam.h"
#include "actor/IGroundAccess.h"
#include "data/catalogue/AvatarListModel.h"
#include "data/catalogue/LevelTableModel.h"

namespace App::Layer::Game::StageSetup {

// An unknown key gives the default skin.
const Data::ActorAvatarSetDef& Skin(std::string_view key);
const Data::WeaponAvatarSetDef& WeaponSkin(std::string_view key);
void SetWeaponSkin(Actor::ActorParam& param, const Data::WeaponAvatarSetDef& skin);
void DressAsSaved(Actor::ActorParam& player);
void SetPlayerStats(Actor::ActorParam& player, const Data::ActorLevelData& powerRow,
                    const Data::ActorLevelData& speedRow);

// What an opponent's record starts from: one weapon shape, kept for the whole fight.
Actor::ActorParam BlankEnemy(bool isSwing);
// Both allies, whether they will be shown or not: copies of the player with a share of these rows' stats.
void AddAllies(std::vector<Actor::ActorParam>& npcs, const Actor::ActorParam& player,
               const Data::ActorLevelData& powerRow, const Data::ActorLevelData& speedRow);

// These go by the remote switches and by the level that the save points to.
bool GimmicksAreOn();
bool IsGimmickTutorialLevel();
bool IsBoosterTutorialLevel();

// In a colour that stands out from the ground's.
void SpawnGimmick(IGroundAccess& ground, eMapGimmick kind, eMapColor groundColor, int pointIndex);
void SpawnRandomEfficacyItemForCurrentMap(IGroundAccess& ground, std::vector<int> usedPoints);

}  // namespace App::Layer::Game::StageSetup
