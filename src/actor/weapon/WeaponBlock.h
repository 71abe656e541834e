#pragma once

#include "actor/weapon/WeaponBlockHit.h"
#include "engine/physics/Collider.h"

namespace App::Layer::Game::Actor {

// A part of a fighter that hits and is hit, through the collider on its node. When the blocks of two fighters begin
// to touch, each logs the other's power against itself and passes that on to its owner in the next fixed step.
class WeaponBlock : public Component {
 public:
  virtual bool IsBody() const { return false; }
  void OnHit(const Node& other);
  void SetColliderEnabled(bool enabled);

  // The same for every block of a team that must not hit itself.
  int weapon_id = -1;
  Ref<WeaponBlockIF> parent;
  // The weapon takes the piece back in its next fixed step.
  bool b_desroy = false;
  // It still hits others, but feels nothing itself.
  bool disableSelfKnockBack = false;

 private:
  void OnTriggerEnter(Collider& other) override { OnHit(other.GetNode()); }
  void OnFixedUpdate() override { _weaponBlockHit.Execute(); }

  WeaponBlockHit _weaponBlockHit;
  Ref<Collider> _collider;
};

// A weapon's tip. On a body it lands a critical hit.
class WeaponAttack : public WeaponBlock {};

class BodyBlock : public WeaponBlock {
 public:
  bool IsBody() const override { return true; }
};

}  // namespace App::Layer::Game::Actor
