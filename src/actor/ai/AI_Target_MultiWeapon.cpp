/*
 * Hands the weapon's turning to one of two rotators and takes the walking speed back from it.
 * isSpear picks the rotator anew at each call, so it must be set before CreateWeapon: only the
 * rotator in use gets the new weapon's rotateData.
 */
#include "actor/ai/AI_Target_MultiWeapon.h"

#include <algorithm>

#include "actor/controller/ActorAnimator.h"

namespace App::Layer::Game::Actor {
namespace {

// The acceleration factor for each turn a second.
constexpr float kSpinAccel = 0.25f;
constexpr float kSpearAccel = 1.f / 3;

}  // namespace

RotateBase& AI_Target_MultiWeapon::Rotator() {
  if (isSpear) return _spearRotate;
  return _autoRotate;
}

void AI_Target_MultiWeapon::CreateWeapon(const PCWeapon::POINT_DATA& data) {
  AI_Target::CreateWeapon(data);
  Rotator().OnChangeWeapon();
}

void AI_Target_MultiWeapon::CreateWeapon_Param() {
  AI_Target::CreateWeapon_Param();
  Rotator().rotateData = AutoRotateData::For(WeaponSet(), RotateSpeedAmp());
}

void AI_Target_MultiWeapon::ResetRotate() {
  AI_Target::ResetRotate();
  Rotator().ResetRotate();
}

void AI_Target_MultiWeapon::UpdateAnimator(ActorAnimator& animator) {
  animator.SetInGameSubState(isSpear ? eAnimInGameSubState::Spear : eAnimInGameSubState::Rotate, false);
}

void AI_Target_MultiWeapon::ExecManagedFixedUpdate() {
  AI_Target::ExecManagedFixedUpdate();
  _autoRotate.isLeftRotate = isLeftRotate;
  Rotator().UpdateOne(rootTransform(), target);
}

// A spear's factor has no lower bound: speed 3 gives 1, speed 0.3 gives 0.1. A spinner at 2 gets
// 0.5, or MinSpeedAccel() if that is larger, but stands still once its speed is not above 0.
float AI_Target_MultiWeapon::Update_AccelSpeed() {
  const float speed = Rotator().CurrentRotSpeed();
  if (isSpear) return speed * kSpearAccel;
  return speed > 0 ? std::max(speed * kSpinAccel, MinSpeedAccel()) : 0;
}

void AI_Target_MultiWeapon::OnDoesHit(bool critical) {
  AI_Target::OnDoesHit(critical);
  if (critical && isSpear) AccelStop();
}

}  // namespace App::Layer::Game::Actor
