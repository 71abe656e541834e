#pragma once

#include <span>
#include <vector>

#include "actor/ActorParam.h"
#include "actor/IGroundAccess.h"
#include "actor/controller/PCController.h"
#include "actor/weapon/WeaponShape.h"
#include "foundation/scene/ObjectItem.h"
#include "layer/world/ILogicWorldAccess.h"
#include "layer/world/NpcLiveInfo.h"

namespace App::Layer::Game {

namespace Actor {
class ActorFactory;
}
namespace UI {
class VSCameraV6;
}
class GameEffectMgr;
class MapBase;

// What the worlds of both modes are: a map, effects, cameras and the fighters of the current level.
// Every ReCreateActors destroys the fighters and replaces their records.
class BattleWorld : public ManagedMonoUpdaterWithUpdater, public ILogicWorldAccess, public ILevelUpEffectShot {
 public:
  // Where `count` allies stand, in the player's own units.
  static std::span<const Vec3> FriendlyNpcRelativePos(int count);
  static Vec3 GetFriendlyNpcStartPosition(int sumFriendlyCount, int currentFriendlyCount,
                                          const Actor::PCController& pc);

  virtual void Init();
  // `npcParams` holds the opponents and then the allies; `grounds` has one handle for each platform.
  void ReCreateActors(const Actor::ActorParam& pcParam, const std::vector<Actor::ActorParam>& npcParams,
                      const std::vector<Ref<IGroundAccess>>& grounds);
  // Cameras and fighters as a level begins. It shows every ally: follow it with ChangeFriendCount.
  virtual void ResetWorld();
  void ChangeFriendCount(int friendCount, bool withEffect);

  void ChangePcParamWithoutAvatar(const Actor::ActorParam& pcParam);
  void ChangePcAvatar(std::string_view avatarName);
  virtual void ChangePcWeaponAvatar(std::string_view start, std::string_view src, std::string_view end);

  void AimCameraAtPlayer();
  void SetCameraAsDefaultTransform() override;
  void SetActive(bool isActive) override { GetNode().SetActive(isActive); }
  Node& GetTransform() const override { return GetNode(); }
  const Actor::WorldActorRef& Actors() const override { return _actors; }
  void CauseLevelUpEffect() override;

  // The player first, then the others.
  std::vector<Actor::BaseCharController*> AllFighters() const;
  std::span<NpcLiveInfo> NpcLiveInfos() { return _npcLiveInfos; }
  virtual IGroundAccess& GroundAt(int platformIndex) = 0;
  MapBase& AnyMap() const;
  GameEffectMgr& EffectMgr() const;
  UI::VSCameraV6& VSCamera() const;
  Node& VSCameraTransform() const { return _objVsCameraNode.Require(this); }
  Node& HrEventCameraTransform() const { return _objHrEventCameraTransform.Require(this); }

 protected:
  Actor::ActorFactory& Factory() const;

 private:
  static constexpr const char* kBattleCamera = "GameEnv/CenterPos/Offset/Main Camera";

  ObjectItem<GameEffectMgr> _objEffectMgr{"GameEffectMgr"};
  ObjectItem<MapBase> _objMap{"Map"};
  ObjectItem<Actor::ActorFactory> _objActorFactory{"Actors"};
  ObjectItem<Node> _objEnv{"GameEnv"};
  ObjectItem<UI::VSCameraV6> _objVsCamera{kBattleCamera};
  ObjectItem<Node> _objVsCameraNode{kBattleCamera};
  ObjectItem<Node> _objHrEventCameraTransform{"GameEnv/HRViewV4"};

  void Enlist(Actor::BaseCharController& fighter, Vec3 position, float yaw);
  std::vector<Vec3> EnemyPlaces(const std::vector<Ref<IGroundAccess>>& grounds) const;

  Actor::WorldActorRef _actors;
  std::vector<NpcLiveInfo> _npcLiveInfos;
  Actor::ENEMY_WEAPON _enemyWeapon;
};

}  // namespace App::Layer::Game
