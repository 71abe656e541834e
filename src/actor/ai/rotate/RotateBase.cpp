#include "actor/ai/rotate/RotateBase.h"

#include "actor/weapon/PtPPCWeaponSet.h"

namespace App::Layer::Game::Actor {
namespace {

// The change of speed in one step, at a recovery factor of 1.
constexpr float kAddRotSpeed = 1.f / 12;
// The share of the way to its target that a spear turns in one step, for each unit of speed.
constexpr float kSpearTurnFactor = 0.01f;

}  // namespace

AutoRotateData AutoRotateData::For(const PtPPCWeaponSet& weapons, float rotateSpeedAmp) {
  return {weapons.RotSpeed() * rotateSpeedAmp, weapons.Recover(), weapons.ChangeTimer()};
}

void RotateBase::ResetRotate() {
  _changeTimer = -1;
  _rotSpeed = 0;
}

void RotateBase::RecoverSpeed(float targetSpeed) {
  if (IsChangingWeapon()) {
    _rotSpeed *= 0.5f;
    --_changeTimer;
  } else {
    _rotSpeed = MoveTowards(_rotSpeed, targetSpeed, rotateData.recover_speed * kAddRotSpeed);
  }
}

void AutoRotate::UpdateOne(Node& body, const Node* /*target*/) {
  RecoverSpeed(rotateData.rot_speed_max);
  Spin(body);
}

void SpearRotate::UpdateOne(Node& body, const Node* target) {
  if (!target) return;
  RecoverSpeed(rotateData.rot_speed_max);
  const Quat facing = LookRotation(target->Position() - body.Position());
  body.SetRotation(Lerp(body.Rotation(), facing, CurrentRotSpeed() * kSpearTurnFactor));
}

}  // namespace App::Layer::Game::Actor
