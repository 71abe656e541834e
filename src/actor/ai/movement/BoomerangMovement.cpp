/*
 * Moves a weapon through a loop: thrown from Ready, it flies out, flies home, waits and is ready
 * again. Update spins it in every state and then runs one step of the current one. The legs are
 * timed in drawn frames, the wait in fixed steps. The far end is set at the throw, but the way
 * home follows the centre as it moves.
 */
#include "actor/ai/movement/BoomerangMovement.h"

#include <algorithm>

#include "actor/ai/rotate/RotateBase.h"
#include "engine/tween/Ease.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr float kThrowDistance = 1.2f;
constexpr float kMinScale = 0.2f;
constexpr float kFullScale = 0.6f;
// A slower weapon still spins at this rate, 16.2 degrees a step.
constexpr float kMinSpinSpeed = 2.7f;

// A leg takes this many drawn frames at a speed of 1, but never more than the limit.
constexpr float kLegFrames = 60;
constexpr float kMaxLegFrames = 9;
// The rest between throws at a speed of 1. More speed shortens it, up to the limit.
constexpr float kDelaySeconds = 0.6f;
constexpr float kMaxDelaySpeed = 1.3f;
// Of the weapon's scale.
constexpr float kCatchDistance = 0.1f;

}  // namespace

BoomerangMovement::BoomerangMovement(PCWeapon& weapon, Node& center, bool isLeftRotate)
    : _weapon(weapon.GetNode()),
      _center(center),
      _startCenterOffset(weapon.GetPos() - center.Position()),
      _isLeftRotate(isLeftRotate) {
  SetGrowth(0);
  weapon.SetDisableKnockBackWeapon(true);
}

void BoomerangMovement::Update(Vec3 throwDirection) {
  // Normalized because rounding errors would build up over many steps.
  _spin = glm::normalize(_spin * StepRotation(std::max(_rotSpeed, kMinSpinSpeed), _isLeftRotate));
  _weapon->SetRotation(_spin);
  switch (_status) {
    case eStatus::Ready:
      return Throw(throwDirection);
    case eStatus::FlyingToTarget:
      return FlyOut();
    case eStatus::ReturnToCenter:
      return FlyHome();
    case eStatus::Delay:
      return Wait();
  }
}

void BoomerangMovement::ResetStatus() {
  _spin = {};
  _weapon->SetRotation(_spin);
  StartReady();
}

void BoomerangMovement::StartReady() {
  _status = eStatus::Ready;
  _weapon->SetPosition(StartPosition());
}

void BoomerangMovement::StartLeg(eStatus leg) {
  _status = leg;
  _legStartFrame = Time::FrameCount();
}

void BoomerangMovement::Throw(Vec3 direction) {
  const Vec3 farEnd = _center->Position() + LookRotation(direction) * kForward * kThrowDistance;
  _targetPosition = Vec3{farEnd.x, _startCenterOffset.y, farEnd.z} * _center->WorldScale();
  // Held fixed, so that the way out stays straight when the centre moves.
  _throwStartPosition = StartPosition();
  StartLeg(eStatus::FlyingToTarget);
}

void BoomerangMovement::FlyOut() {
  const float progress = LegProgress();
  const float eased = Eased(EaseType::OutSine, progress);
  _weapon->SetPosition(Lerp(_throwStartPosition, _targetPosition, eased));
  SetGrowth(eased);
  // A catch counts only from halfway, as the weapon is near the centre when it leaves. It skips
  // the rest and is ready at once.
  if (progress >= 1) {
    StartLeg(eStatus::ReturnToCenter);
  } else if (progress >= 0.5f && IsNearCenter()) {
    StartReady();
  }
}

void BoomerangMovement::FlyHome() {
  const float progress = LegProgress();
  const float eased = Eased(EaseType::InSine, progress);
  _weapon->SetPosition(Lerp(_targetPosition, StartPosition(), eased));
  SetGrowth(1 - eased);
  if (progress >= 1 || IsNearCenter()) StartDelay();
}

void BoomerangMovement::StartDelay() {
  _status = eStatus::Delay;
  _waitedSeconds = 0;
}

void BoomerangMovement::Wait() {
  _waitedSeconds += Time::kFixedStep;
  // The rest is 0.6 seconds at speed 1, and about 0.46 at 1.3 or more. At speed 0 it does not end,
  // and the first check also avoids dividing by zero.
  if (_rotSpeed > 0 && _waitedSeconds >= kDelaySeconds / std::min(_rotSpeed, kMaxDelaySpeed)) StartReady();
}

float BoomerangMovement::LegProgress() const {
  // Speed 5 would give 12 frames and is held to 9, while speed 10 gives 6. Only above about 6.7
  // does speed shorten a leg.
  const float legFrames = _rotSpeed > 0 ? std::min(kLegFrames / _rotSpeed, kMaxLegFrames) : kMaxLegFrames;
  return Clamp01(static_cast<float>(Time::FrameCount() - _legStartFrame) / legFrames);
}

void BoomerangMovement::SetGrowth(float growth) { _weapon->SetLocalScale(Lerp(kMinScale, kFullScale, growth)); }

bool BoomerangMovement::IsNearCenter() const {
  const Vec3 scale = _weapon->WorldScale();
  return Distance(StartPosition(), _weapon->Position()) <= std::min(scale.x, scale.z) * kCatchDistance;
}

}  // namespace App::Layer::Game::Actor
