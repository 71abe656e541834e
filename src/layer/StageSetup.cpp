/*
 * Fills spawn records for the player, opponents and allies, and puts gimmicks and booster items on
 * the ground. Records are plain data until the world creates actors from them; looks come from the
 * avatar list and stats from level rows that the caller picks. Gimmicks and items go through
 * IGroundAccess, so this code needs no knowledge of the map behind it. Whether they appear depends
 * on a remote switch and on the user's total stage index.
 */
#include "layer/StageSetup.h"

#include "actor/factory/ActorFactory.h"
#include "data/GlobalModel.h"
#include "engine/math/Random.h"
#include "foundation/random/NotDuplicationRandom.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "map/MapBase.h"

namespace App::Layer::Game::StageSetup {
namespace {

using Actor::ActorParam;
using GlobalModel::GetUserTotalStageIndex;
using GlobalModel::Settings;

// By eMapColor: brown, green, orange, blue, red, yellow, grey.
constexpr const char* kGimmickColorOnGround[] = {"_blue", "_brown", "_green", "_red", "_yellow", "_blue", ""};

int RandomIndex(int min, int max) { return Random::Range(min, max); }

// Opponents get index 0 from BlankEnemy, allies a shape drawn from the settings.
void KeepOneWeapon(ActorParam& param, int weaponIndex) {
  param.npc_isNotAutoChangeWeapon = true;
  param.npc_isOverrideWeaponIndex = true;
  param.npc_overrideWeaponIndex = weaponIndex;
}

// Fixed points and kinds, so that the tutorial looks the same each time; the list of used points
// plays no part.
void SpawnItemForTutorial(IGroundAccess& ground) {
  ground.SpawnItem(MapBase::TutorialSpawnPoint1, eItem::Defence);
  ground.SpawnItem(MapBase::TutorialSpawnPoint2, eItem::MoveSpeedUp);
}

// One kind for sure, and each of the others one time in four.
void SpawnItemForNormal(IGroundAccess& ground, std::vector<int>& usedPoints) {
  // The draws share one usedPoints list, which arrives with the points already given to gimmicks.
  const auto spawn = [&](int kind) {
    const int point = NotDuplicationRandom::IndexRandom(ground.GetGroundSpawnPointLength(), usedPoints, RandomIndex, 0);
    ground.SpawnItem(point, static_cast<eItem>(kind));
  };
  const int certain = Random::Range(0, ItemKindCount);
  spawn(certain);
  // The certain kind is skipped, so no kind is spawned twice. With three kinds, this gives one
  // item for sure and 1.5 on average.
  for (int kind = 0; kind < ItemKindCount; ++kind) {
    if (kind != certain && Random::Range(0, 100'000) < 25'000) spawn(kind);
  }
}

}  // namespace

// The fallback is dereferenced unchecked, so the default key in the settings must exist in the
// avatar list. WeaponSkin has the same precondition.
const Data::ActorAvatarSetDef& Skin(std::string_view key) {
  const Data::ActorAvatarSetDef* skin = GlobalModel::AvatarListModel().GetAvatar(key);
  return skin ? *skin : *GlobalModel::AvatarListModel().GetAvatar(Settings().defaultAvatar);
}

const Data::WeaponAvatarSetDef& WeaponSkin(std::string_view key) {
  const Data::WeaponAvatarSetDef* skin = GlobalModel::AvatarListModel().GetWeaponAvatar(key);
  return skin ? *skin : *GlobalModel::AvatarListModel().GetWeaponAvatar(Settings().defaultWeaponAvatar);
}

void SetWeaponSkin(ActorParam& param, const Data::WeaponAvatarSetDef& skin) {
  param.weapon_avater_name_start = skin.start;
  param.weapon_avater_name_src = skin.src;
  param.weapon_avater_name_end = skin.end;
}

void DressAsSaved(ActorParam& player) {
  player.avatar_name = Skin(GlobalModel::User().AvatarName).avatar;
  SetWeaponSkin(player, WeaponSkin(GlobalModel::User().WeaponAvatarName));
}

// The two power values follow the power upgrade, and the two speeds and the rush power follow the
// speed upgrade, hence two separate rows.
void SetPlayerStats(ActorParam& player, const Data::ActorLevelData& powerRow, const Data::ActorLevelData& speedRow) {
  player.power = powerRow.power;
  player.critical_power = powerRow.critical_power;
  player.rot_speed = speedRow.rot_speed;
  player.recover_speed = speedRow.recover_speed;
  player.rush_power = speedRow.rush_power;
}

ActorParam BlankEnemy(bool isSwing) {
  ActorParam enemy;
  enemy.isSwing = isSwing;
  KeepOneWeapon(enemy, 0);
  return enemy;
}

// Allies are appended, so opponents already in the list keep their indexes. What is not
// overwritten below, such as the ink count, stays as cloned from the player.
void AddAllies(std::vector<ActorParam>& npcs, const ActorParam& player, const Data::ActorLevelData& powerRow,
               const Data::ActorLevelData& speedRow) {
  const std::vector<int>& shapes = Settings().friendNpcWeaponIds;
  // The float cast keeps the fraction: 50 percent gives 0.5, so a power of 80 in the row becomes
  // 40. Integer division would give 0 for any percentage from 0 to 99.
  const float share = static_cast<float>(Settings().friendNpcPercent) / 100;
  for (int i = 0; i < Actor::ActorFactory::FriendlyNpcLength; ++i) {
    ActorParam& ally = npcs.emplace_back(player.Clone());
    // Without configured shapes, the ally takes index 0 instead of drawing from an empty list.
    KeepOneWeapon(ally, shapes.empty() ? 0 : shapes[Random::Range(0, static_cast<int>(shapes.size()))]);
    ally.npc_isFriendly = true;
    ally.power = share * powerRow.power;
    ally.critical_power = share * powerRow.critical_power;
    ally.recover_speed = share * speedRow.recover_speed;
    ally.rot_speed = share * speedRow.rot_speed;
    ally.avatar_name = Skin(Settings().friendNpcAvatar).avatar;
    SetWeaponSkin(ally, WeaponSkin(Settings().friendNpcWeaponAvatar));
  }
}

bool GimmicksAreOn() {
  return GARemoteParamModel::IsEnableMapGimmick() && GetUserTotalStageIndex() >= Settings().gimmickSpawnStartLevel;
}

// With a start level of 5, level 4 has no gimmicks, level 5 has them with the tutorial, and level
// 6 has them without it.
bool IsGimmickTutorialLevel() {
  return GimmicksAreOn() && GetUserTotalStageIndex() == Settings().gimmickSpawnStartLevel;
}

bool IsBoosterTutorialLevel() {
  return GARemoteParamModel::IsEnableCollectingBooster() &&
         GetUserTotalStageIndex() == Settings().boosterSpawnStartLevel;
}

// A kind other than None and Vault becomes a bumper. On green ground, index 1 of the colour table,
// that gives "Bumper_brown". The colour indexes the table directly, so it must lie within its
// seven entries.
void SpawnGimmick(IGroundAccess& ground, eMapGimmick kind, eMapColor groundColor, int pointIndex) {
  if (kind == eMapGimmick::None) return;
  const std::string name = kind == eMapGimmick::Vault ? "Vault" : "Bumper";
  ground.SpawnGimmick(name + kGimmickColorOnGround[static_cast<int>(groundColor)], pointIndex);
}

// The points are taken by value, so the draws leave the caller's list alone. With a start level of
// 5, level 5 gets the tutorial pair and level 6 the first random items; before that there are
// none.
void SpawnRandomEfficacyItemForCurrentMap(IGroundAccess& ground, std::vector<int> usedPoints) {
  if (IsBoosterTutorialLevel()) return SpawnItemForTutorial(ground);
  if (GARemoteParamModel::IsEnableCollectingBooster() && GetUserTotalStageIndex() > Settings().boosterSpawnStartLevel) {
    SpawnItemForNormal(ground, usedPoints);
  }
}

}  // namespace App::Layer::Game::StageSetup
