#pragma once

#include "actor/weapon/PCWeapon.h"

namespace App::Layer::Game::Actor {

// Spins a weapon and carries it round a centre at a third of that rate. Blows on the weapon no longer push its owner.
class FunnelMovement {
 public:
  FunnelMovement(PCWeapon& weapon, float localScale, Node& center, Vec3 worldOffsetFromCenter, bool isLeftRotate);

  // In turns a second.
  void ChangeRotSpeed(float rotSpeed) { _rotSpeed = rotSpeed; }
  // One fixed step.
  void Update();

 private:
  Ref<Node> _weapon;
  Ref<Node> _center;
  Vec3 _worldOffsetFromCenter;
  bool _isLeftRotate;
  float _rotSpeed = 1;
  Quat _spin;
  Quat _orbit;
};

}  // namespace App::Layer::Game::Actor
