/*
 * Builds fighters by cloning templates into the pool and fitting each clone from its spawn record.
 * ReCreate clears the old set, makes the player and then the others, and keeps them in _actors,
 * which Clear and ChangePcParamWithoutAvatar use later. Both kinds pass through SetUp, which
 * prepares the AI and its weapons first, then the skins, the size, the label and the NPC flag.
 * Which further AI settings apply depends on the class of the AI that the template carries.
 */
#include "actor/factory/ActorFactory.h"

#include "actor/Skins.h"
#include "actor/ai/AI_Target_MultiWeapon.h"
#include "actor/ai/PtPAI_Target_MultiWeapon.h"
#include "actor/factory/ActorFactoryParamWeaponBridge.h"
#include "actor/weapon/PCWeaponAvatarUtil.h"

namespace App::Layer::Game::Actor {
namespace {

using ActorFactoryParamWeaponBridge::ActorParam2WeaponParam;

constexpr int kPcCollisionPercent = 60;
constexpr int kNpcCollisionPercent = 30;
// The player's short weapons hit harder.
constexpr float kPcNearBonusCritical = 2;

void SetUpWeapons(PtPPCWeaponSet& weapons, const ActorParam& param, bool isNpc) {
  for (const auto& weapon : weapons.PCWeapons()) {
    // The stats are copied, so a later change to the record does not reach the weapon;
    // ChangePcParamWithoutAvatar repeats the copy for the player.
    ActorParam2WeaponParam(param, weapon->WeaponParam);
    weapon->SetBreakMode(PCWeapon::eBreakAnimationMode::Shotgun);
    weapon->ChangePointLength(param.inkCount);
    weapon->CollistionPercent = isNpc ? kNpcCollisionPercent : kPcCollisionPercent;
  }
}

void SetUpPlatformAi(PtPAI_Target_MultiWeapon& ai, const ActorParam& param, bool isNpc) {
  ai.SetAi(param.WeaponType);
  ai.SetSwingCycle(param.swingCycle, param.swingCycleOffset);
  ai.SetSwingFarPointRange(param.swingPointLimitNear, param.swingPointLimitFar);
  ai.SetSwingMinSpeedRange(param.swingMinSpeedNear, param.swingMinSpeedFar);
  // Both bonuses are written for either kind of fighter, so whatever the template holds is
  // replaced.
  ai.far_bonus_critical = 0;
  ai.near_bonus_critical = isNpc ? 0 : kPcNearBonusCritical;
  ai.move_speed = param.move_speed;
  // Needs both: a player's record may have the flag set and it still stays off.
  ai.EnableAccumulationHitCountDamageOnus = isNpc && param.enableAccumulationHitCountDamageOnus;
  ai.isEnableDown = true;
  ai.InitDownHp(param.downHp);
}

// The AI and the controller share a node, and so a lifetime.
void AnimateGoingDown(PtPAI_Target_MultiWeapon& ai, BaseCharController& actor) {
  ai.OnStartDown = ai.OnDownCriticalToDown = [&actor] { actor.AnimDown(); };
  ai.OnDownCritical = [&actor](Vec3 direction) {
    actor.AnimBlown();
    // AnimBlown resets the rotation through the AI, so the turn has to follow it or the reset
    // could undo it.
    actor.TransformForRotation().SetRotation(LookRotation(direction));
  };
  // AnimInGame goes through PlayAwake and so also hides the stun effect that AnimDown showed.
  ai.OnEndDown = [&actor] { actor.AnimInGame(); };
}

void SetUpAi(AI_Target& ai, BaseCharController& actor, const ActorParam& param, bool isNpc) {
  SetUpWeapons(ai.WeaponSet(), param, isNpc);
  ai.DisableMinSpeed = isNpc;
  ai.SetPowerSlowStartMode(param.isPowerSlowStartMode);
  // An AI of neither class keeps just the common settings above. The arena flags are tied to
  // isNpc, so the player never gets them from its record.
  if (auto* arena = dynamic_cast<AI_Target_MultiWeapon*>(&ai)) {
    arena->isSpear = isNpc && param.isSpear;
    arena->isLeftRotate = isNpc && param.isRotateLeft;
  } else if (auto* platform = dynamic_cast<PtPAI_Target_MultiWeapon*>(&ai)) {
    SetUpPlatformAi(*platform, param, isNpc);
    AnimateGoingDown(*platform, actor);
  }
}

std::string_view LabelOf(const ActorParam& param, bool isNpc) {
  if (!isNpc) return "PC";
  // Tested before the boss flag: an ally that is also marked as a boss is labelled "Friend".
  if (param.npc_isFriendly) return "Friend";
  return param.npc_isBoss ? "Boss" : "NPC";
}

}  // namespace

WorldActorRef ActorFactory::ReCreate(const ActorParam& pcParam, const std::vector<ActorParam>& npcParams,
                                     const std::vector<Ref<IGroundAccess>>& groundAccess) {
  // Also empties _actors, so the list below is filled from the start, in the order of npcParams.
  Clear();
  const auto groundAt = [&](int index) {
    // An index outside the list, negative ones included, gives null. With two grounds, a
    // platformIndex of 2 does so; with the default empty list, every fighter gets null. The signed
    // size keeps the comparison right for an int.
    return index >= 0 && index < std::ssize(groundAccess) ? groundAccess[index].Get() : nullptr;
  };
  _actors.pc = CreatePc(pcParam, groundAt(0));
  for (const ActorParam& param : npcParams) _actors.npcs.emplace_back(CreateNpc(param, groundAt(param.platformIndex)));
  return _actors;
}

void ActorFactory::Clear() {
  if (_actors.pc) _actors.pc->GetNode().DestroyNow();
  for (const auto& npc : _actors.npcs) {
    if (npc) npc->GetNode().DestroyNow();
  }
  // With the references gone, a second Clear finds nothing to destroy, and
  // ChangePcParamWithoutAvatar returns early until the next ReCreate.
  _actors = {};
}

PCController& ActorFactory::CreatePc(const ActorParam& param, IGroundAccess* ground) {
  const Node& source = (param.isSwing ? _pcSwingTemplate : _pcTemplate).Require(this).GetNode();
  PCController& pc = *source.Clone(_pool.Require(this)).Get<PCController>();
  SetUp(pc, param, ground, false);
  return pc;
}

NPCController& ActorFactory::CreateNpc(const ActorParam& param, IGroundAccess* ground) {
  const Node& source = (param.isSwing ? _npcSwingTemplate : _npcTemplate).Require(this).GetNode();
  NPCController& npc = *source.Clone(_pool.Require(this)).Get<NPCController>();
  // Copied before the fighter is handed out, and so before its Init, so that even its first weapon
  // follows the record.
  npc.isNotAutoChangeWeapon = param.npc_isNotAutoChangeWeapon;
  npc.isOverrideWeaponIndex = param.npc_isOverrideWeaponIndex;
  npc.isOverrideWeaponIndexFirstOnly = param.npc_isFirstOnlyOverrideWeaponIndex;
  npc.overrideWeaponIndex = param.npc_overrideWeaponIndex;
  npc.isOverrideWeaponData = param.npc_isOverrideWeaponData;
  npc.overrideWeaponData = param.npc_overrideWeaponData;
  npc.autoChangeWeaponIds = param.npc_all_weapon_ids;
  npc.platformIndex = param.platformIndex;
  npc.npcIndexInOncePlatform = param.indexOnOnePlatform;
  npc.isFriendly = param.npc_isFriendly;
  npc.isBoss = param.npc_isBoss;
  SetUp(npc, param, ground, true);
  return npc;
}

void ActorFactory::SetUp(BaseCharController& actor, const ActorParam& param, IGroundAccess* ground, bool isNpc) {
  if (AI_Target* ai = actor.AITarget()) {
    SetUpAi(*ai, actor, param, isNpc);
    // The callback outlives this call, so it captures a Ref of its own. With no ground, every
    // position counts as being on it.
    ai->IsGroundFunc = [ground = Ref(ground)](Vec3 position) { return !ground || ground->CheckOnGround(position); };
  }
  ChangeBodyAvatar(actor, param.avatar_name);
  ChangeWeaponAvatar(actor, param.weapon_avater_name_start, param.weapon_avater_name_src, param.weapon_avater_name_end);
  actor.GetNode().SetLocalScale(param.sizeScale);
  if (ActorNamePlate* plate = actor.ActorNamePlate()) plate->Select(LabelOf(param, isNpc));
  // SetIsNpc is dropped while no animator is bound, so this has to come after ChangeBodyAvatar,
  // which binds the one in the new skin.
  actor.AnimSetIsNpc(isNpc);
}

void ActorFactory::ChangePcParamWithoutAvatar(const ActorParam& pcParam) {
  if (!_actors.pc || !_actors.pc->AITarget()) return;
  PtPPCWeaponSet& weapons = _actors.pc->AITarget()->WeaponSet();
  // Renews the shared stats and the ink only; break mode, collision percentage, skins and size
  // stay as they were.
  for (const auto& weapon : weapons.PCWeapons()) ActorParam2WeaponParam(pcParam, weapon->WeaponParam);
  weapons.ChangePointLength(pcParam.inkCount);
}

void ActorFactory::ChangeBodyAvatar(BaseCharController& actor, std::string_view bodyAvatarName) {
  const Node* skin = FindSkin(_avatarResource.Require(this), bodyAvatarName);
  if (!skin) return;
  Dress(actor.Body(), *skin);
  // Dress changes what is under the body, so the controller has to bind the new animator, onto
  // which it pastes its stored values at once.
  actor.OnChangeAvatar();
}

void ActorFactory::ChangeWeaponAvatar(BaseCharController& actor, std::string_view weaponNameStart,
                                      std::string_view weaponNameSrc, std::string_view weaponNameEnd) {
  if (!actor.AITarget()) return;
  for (const auto& weapon : actor.AITarget()->WeaponSet().PCWeapons()) {
    PCWeaponAvatarUtil::ChangeAvatar(weapon->GetNode(), weaponNameStart, weaponNameSrc, weaponNameEnd,
                                     _weaponResource.Require(this));
  }
}

void ActorFactory::ChangeActorAiWeaponType(BaseCharController& actor, eMultiWeaponType weaponType) {
  // The cast gives null for an arena AI and for a missing one, so in both cases nothing happens.
  if (auto* ai = dynamic_cast<PtPAI_Target_MultiWeapon*>(actor.AITarget())) ai->SetAi(weaponType);
}

}  // namespace App::Layer::Game::Actor
