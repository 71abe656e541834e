#pragma once

#include <string_view>
#include <vector>

#include "actor/ActorParam.h"
#include "actor/IGroundAccess.h"
#include "actor/factory/WorldActorRef.h"

namespace App::Layer::Game::Actor {

// Makes fighters from spawn records, on the "Actors" object of a battle world or a show room.
class ActorFactory : public ManagedMonoUpdaterWithUpdater {
 public:
  // The most allies that a battle has.
  static constexpr int FriendlyNpcLength = 2;

  // Destroys the previous fighters at once. The new ones are hidden and in no updater: for each, set its `effCause`,
  // add it to an updater, show it, place it, and only then call its Init.
  // The player belongs to the first ground, the others to that of their platform; one without is never off it.
  WorldActorRef ReCreate(const ActorParam& pcParam, const std::vector<ActorParam>& npcParams = {},
                         const std::vector<Ref<IGroundAccess>>& groundAccess = {});
  void Clear();

  // Brings the player's stats and ink up to date. The ink cannot change while a weapon is built.
  void ChangePcParamWithoutAvatar(const ActorParam& pcParam);
  // A blank name changes nothing; an unknown one also logs an error.
  void ChangeBodyAvatar(BaseCharController& actor, std::string_view bodyAvatarName);
  void ChangeWeaponAvatar(BaseCharController& actor, std::string_view weaponNameStart, std::string_view weaponNameSrc,
                          std::string_view weaponNameEnd);
  // Arena fighters have no weapon types.
  void ChangeActorAiWeaponType(BaseCharController& actor, eMultiWeaponType weaponType);

 private:
  PCController& CreatePc(const ActorParam& param, IGroundAccess* ground);
  NPCController& CreateNpc(const ActorParam& param, IGroundAccess* ground);
  void SetUp(BaseCharController& actor, const ActorParam& param, IGroundAccess* ground, bool isNpc);

  ObjectItem<Node> _pool{"pool"};
  ObjectItem<PCController> _pcTemplate{"ActorResource/pc_wrap"};
  ObjectItem<NPCController> _npcTemplate{"ActorResource/npc_wrap"};
  ObjectItem<PCController> _pcSwingTemplate{"ActorResource/pc_wrap_swing"};
  ObjectItem<NPCController> _npcSwingTemplate{"ActorResource/npc_wrap_swing"};
  ObjectItem<Node> _avatarResource{"AvatarResource"};
  ObjectItem<Node> _weaponResource{"WeaponResource"};

  WorldActorRef _actors;
};

}  // namespace App::Layer::Game::Actor
