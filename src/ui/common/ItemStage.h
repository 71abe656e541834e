#pragma once

#include <string_view>

#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"

namespace App::Layer::Game {

namespace Actor {
class ActorFactory;
class PCController;
class PCWeapon;
}  // namespace Actor

// The base of the small 3D stages that show off a character skin or a weapon skin. Each has its own factory and its
// own sample weapon, on the layer of its node, so the battle's fighters are never touched.
// A key that the catalogue lacks is logged and shows the default skin.
class ItemStage : public ManagedMonoUpdaterWithUpdater {
 public:
  // Builds the sample weapon: a short straight stroke. It may be called again.
  void Init();
  // Replaces the character with a paused one that stands where the factory does and faces -z.
  virtual void ReCreateActor(std::string_view avatarKey);
  // Changes only the weapon's parts: its shape and angle stay.
  void ReCreateWeapon(std::string_view avatarKey);
  virtual void ShowActor() { SetWeaponMode(false); }
  virtual void ShowWeapon() { SetWeaponMode(true); }
  bool IsWeaponMode() const { return _isWeaponMode; }

 protected:
  // Null before the first ReCreateActor.
  Actor::PCController* Character() const;
  Node& WeaponNode() const;

 private:
  void SetWeaponMode(bool isWeaponMode);

  ObjectItem<Actor::ActorFactory> _objActorFactory{"Actors"};
  ObjectItem<Actor::PCWeapon> _objPcWeapon{"Weapon/weapon"};
  ObjectItem<Node> _objWeaponResource{"Weapon/Resource/WeaponResource"};

  Ref<Actor::PCController> _character;
  bool _isWeaponMode = false;
};

}  // namespace App::Layer::Game
