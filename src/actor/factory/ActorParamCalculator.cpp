/*
 * Fills an opponent's spawn record from level data: a cup for the arena, a PlatformEnemy for a
 * platform. Each mode scales the stats itself, then brings its own table into the common Opponent
 * form, from which SetOpponent writes the skins, the weapon choice, the size and the ink. The
 * record is changed in place, and fields that are not written here keep what the caller put there.
 * A skin key without a catalogue entry throws after the stats have been written.
 */
#include "actor/factory/ActorParamCalculator.h"

#include <stdexcept>

#include "engine/math/Random.h"
#include "foundation/remote/GARemoteParamModel.h"

namespace App::Layer::Game::Actor {
namespace {

// The share by which an opponent falls short of its designed stats: up to this in the arena, always on a platform.
constexpr float kRandomRange = 0.1f;
constexpr int kOpponentInk = 60;
constexpr float kArenaBossSize = 2;

// What both modes' tables say of an opponent, other than its stats.
struct Opponent {
  // The functions below fill these by designated initializers, which C++ wants in the order of
  // declaration, so reorder them together.
  std::string skinKey;
  std::string weaponSkinKey;
  eAIType aiType;
  bool changesWeapon;
  int firstWeapon;
  std::vector<int> allWeapons;
  float size;
};

void SetSkins(ActorParam& param, const Opponent& opponent, const Data::AvatarListModel& avatarListModel) {
  const auto* body = avatarListModel.GetAvatar(opponent.skinKey);
  const auto* weapon = avatarListModel.GetWeaponAvatar(opponent.weaponSkinKey);
  // Checked before any name is written, so a failed lookup leaves all four names as they were. If
  // both keys are unknown, the message shows the body's.
  if (!body || !weapon) {
    throw std::out_of_range(fmt::format("No catalogue has \"{}\"", body ? opponent.weaponSkinKey : opponent.skinKey));
  }
  param.avatar_name = body->avatar;
  param.weapon_avater_name_start = weapon->start;
  param.weapon_avater_name_src = weapon->src;
  param.weapon_avater_name_end = weapon->end;
}

void SetOpponent(ActorParam& param, const Opponent& opponent, const Data::AvatarListModel& avatarListModel) {
  SetSkins(param, opponent, avatarListModel);
  param.isSpear = opponent.aiType == eAIType::spear;
  param.isRotateLeft = opponent.aiType == eAIType::leftRotate;

  // One flag decides all five fields. With a firstWeapon of 3 and allWeapons of 1 and 4, an
  // opponent that changes weapons starts with 3 and then draws 1 or 4; one that does not stays
  // with 3. An empty list for one that changes means the whole table.
  param.npc_isNotAutoChangeWeapon = !opponent.changesWeapon;
  param.npc_isOverrideWeaponIndex = !opponent.changesWeapon;
  param.npc_isFirstOnlyOverrideWeaponIndex = opponent.changesWeapon;
  param.npc_overrideWeaponIndex = opponent.firstWeapon;
  param.npc_all_weapon_ids = opponent.changesWeapon ? opponent.allWeapons : std::vector<int>{};

  param.sizeScale = Vec3{opponent.size};
  param.inkCount = kOpponentInk;
  param.isPowerSlowStartMode = false;
}

// The boss has single fields instead of an entry for each stage and place, and its size is a
// constant here, not part of the cup.
Opponent BossOf(const Data::CupData& cup) {
  return {.skinKey = cup.BossSkin,
          .weaponSkinKey = cup.BossWeaponSkin,
          .aiType = cup.BossAiType,
          .changesWeapon = cup.IsAutoChangeBossWeapon,
          .firstWeapon = cup.BossWeapon,
          .allWeapons = cup.BossAllWeapon,
          .size = kArenaBossSize};
}

// The tables are indexed by stage and then by place, except the lists of weapons to change
// between: those are shared by a whole stage, with a separate one for spear opponents.
Opponent OpponentOf(const Data::CupData& cup, int stage, int index) {
  const eAIType aiType = cup.AiTypes.at(stage).at(index);
  return {.skinKey = cup.Skins.at(stage).at(index),
          .weaponSkinKey = cup.WeaponSkins.at(stage).at(index),
          .aiType = aiType,
          .changesWeapon = cup.IsAutoChangeWeapons.at(stage).at(index),
          .firstWeapon = cup.Weapons.at(stage).at(index),
          .allWeapons = (aiType == eAIType::spear ? cup.AllSpearWeapons : cup.AllWeapons).at(stage),
          .size = 1};
}

Opponent OpponentOf(const LevelData::PlatformEnemy& enemy) {
  return {.skinKey = enemy.AvatarKey,
          .weaponSkinKey = enemy.WeaponAvatarKey,
          .aiType = enemy.AIType,
          .changesWeapon = enemy.AutoChangeWeapon,
          .firstWeapon = enemy.StartWeaponId,
          .allWeapons = enemy.WeaponIds,
          .size = enemy.Size};
}

// Three quick turns and three slow ones, each opponent starting at a place of its own.
void SetOpponentSwing(ActorParam& param) {
  param.swingCycleOffset = Random::Range(0, 5);
  param.swingCycle = {false, false, false, true, true, true};
  param.swingMinSpeedNear = 1;
  param.swingMinSpeedFar = 0.2f;
  param.swingPointLimitNear = 0.2f;
  param.swingPointLimitFar = 0.4f;
}

}  // namespace

void ActorParamCalculator::CalcAndSet(ActorParam& param, const Data::CupData& cupData,
                                      const Data::AvatarListModel& avatarListModel, float mapFactor, bool isBoss,
                                      int stageIndex, int npcIndex) {
  // The two indices are read only when it is not the boss. A factor of 0 keeps the full stats and
  // 1 takes off a tenth. With a mapFactor of 1.5 and a factor of 0.5, strength is 1.5 * 0.95 =
  // 1.425, so a starting power of 100 becomes 142.5.
  const float shortfall = isBoss ? cupData.BossParamFactors : cupData.ParamFactors.at(stageIndex).at(npcIndex);
  const float strength = mapFactor * (1 - kRandomRange * shortfall);
  // These four are all that the arena scales; defence, rush_power and move_speed keep the values
  // already in the record.
  param.power = cupData.CupStart_Power * strength;
  param.critical_power = cupData.CupStart_Critical_power * strength;
  param.rot_speed = cupData.CupStart_Rot_speed * strength;
  param.recover_speed = cupData.CupStart_Recover_speed * strength;
  SetOpponent(param, isBoss ? BossOf(cupData) : OpponentOf(cupData, stageIndex, npcIndex), avatarListModel);
}

void PtPActorParamCalculator::CalcAndSet(ActorParam& param, const LevelData::PlatformEnemy& enemy,
                                         const Data::AvatarListModel& avatarListModel, int platformIndex,
                                         int npcIndex) {
  // The same for every platform opponent, with no map factor: a designed power of 50 becomes 45.
  constexpr float kStrength = 1 - kRandomRange;
  param.power = enemy.Power * kStrength;
  param.critical_power = enemy.CriticalPower * kStrength;
  param.rot_speed = enemy.RotSpeed * kStrength;
  param.recover_speed = enemy.RotRecoverSpeed * kStrength;
  param.move_speed = enemy.MoveSpeed * kStrength;
  // Written as 0 for the others too, so that a reused record does not keep a boss's defence.
  param.defence = enemy.IsBoss ? enemy.Defence * kStrength : 0;
  // Taken as designed, without the reduction that the stats above get.
  param.downHp = enemy.DownHp;
  SetOpponent(param, OpponentOf(enemy), avatarListModel);
  SetOpponentSwing(param);

  // Also chooses the ground: ActorFactory::ReCreate uses it as an index into its list of grounds.
  param.platformIndex = platformIndex;
  param.indexOnOnePlatform = npcIndex;
  param.npc_isBoss = enemy.IsBoss;
  // Read while the record is filled, so a later change of the remote value does not reach this
  // record.
  param.enableAccumulationHitCountDamageOnus = GARemoteParamModel::IsEnableAiAccumulationHitCountDamageOnus();
}

}  // namespace App::Layer::Game::Actor
