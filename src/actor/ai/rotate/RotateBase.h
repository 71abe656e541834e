#pragma once

#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor {

// What is turned in one fixed step at so many turns a second.
constexpr float StepDegrees(float turnsPerSecond) { return turnsPerSecond / 60 * 360; }

// That step as a rotation about the vertical.
inline Quat StepRotation(float turnsPerSecond, bool isLeftRotate) {
  return AngleAxis(StepDegrees(isLeftRotate ? -turnsPerSecond : turnsPerSecond), kUp);
}

class PtPPCWeaponSet;

struct AutoRotateData {
  static AutoRotateData For(const PtPPCWeaponSet& weapons, float rotateSpeedAmp);

  float rot_speed_max = 5;  // turns a second
  float recover_speed = 1;
  // The speed halves in this many fixed steps, and one more, after a new weapon.
  int change_timer = 4;
};

// Turns a fighter's body, at a speed that builds up to its top speed step by step.
class RotateBase {
 public:
  virtual ~RotateBase() = default;

  // One fixed step.
  virtual void UpdateOne(Node& body, const Node* target) = 0;
  virtual void OnChangeWeapon() { CollapseSpeed(); }
  // The weapon was pushed along `v` at the world position `pos`.
  virtual void OnHitWeapon(Node& /*body*/, Vec3 /*v*/, Vec3 /*pos*/) {}
  virtual void ResetRotate();
  void ResetRotSpeed() { _rotSpeed = 0; }
  float CurrentRotSpeed() const { return _rotSpeed; }

  AutoRotateData rotateData;

 protected:
  void CollapseSpeed() { _changeTimer = rotateData.change_timer; }
  bool IsChangingWeapon() const { return _changeTimer >= 0; }
  void RecoverSpeed(float targetSpeed);

 private:
  int _changeTimer = -1;
  float _rotSpeed = 0;
};

// Spins at an even speed.
class AutoRotate : public RotateBase {
 public:
  void UpdateOne(Node& body, const Node* target) override;

  bool isLeftRotate = false;

 protected:
  void Spin(Node& body) const { body.SetRotation(body.Rotation() * StepRotation(CurrentRotSpeed(), isLeftRotate)); }
};

// Turns to face the target, and keeps its speed through a change of weapon.
class SpearRotate : public RotateBase {
 public:
  void UpdateOne(Node& body, const Node* target) override;
  void OnChangeWeapon() override {}
  // Its speed collapses, and a glancing blow knocks it aside.
  void OnHitWeapon(Node& body, Vec3 v, Vec3 pos) override;
};

}  // namespace App::Layer::Game::Actor
