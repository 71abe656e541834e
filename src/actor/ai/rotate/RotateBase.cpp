#include "actor/ai/rotate/RotateBase.h"

#include <cmath>

#include "actor/weapon/PtPPCWeaponSet.h"

namespace App::Layer::Game::Actor {
namespace {

// The change of speed in one step, at a recovery factor of 1.
constexpr float kAddRotSpeed = 1.f / 12;
// The share of the way to its target that a spear turns in one step, for each unit of speed.
constexpr float kSpearTurnFactor = 0.01f;
// A blow glances when the dot product of its push and its lever lies between these, on either side of zero.
constexpr float kMinGlance = 0.1f;
constexpr float kMaxGlance = 0.6f;
constexpr float kGlanceDegrees = 30;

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

void SpearRotate::OnHitWeapon(Node& body, Vec3 v, Vec3 pos) {
  CollapseSpeed();
  const float glance = Dot(v, pos - body.Position());
  if (std::abs(glance) <= kMinGlance || std::abs(glance) >= kMaxGlance) return;
  body.SetRotation(body.Rotation() * AngleAxis(std::copysign(kGlanceDegrees, glance), kUp));
}

}  // namespace App::Layer::Game::Actor
