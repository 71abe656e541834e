/*
 * Moves a pivot after the first target, turns it towards the second, and places the camera at its
 * authored local pose plus a shake offset. OnLateUpdate calls UpdateCamera unless paused. That
 * reads the authored pose once, moves the pivot, and writes the camera's pose last. The shake
 * tween only changes `_shakeOffset`, which the next UpdateCamera applies.
 */
#include "ui/battle/VSCameraV6.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace App::Layer::Game::UI {
namespace {

// With the default `rotation_lerp` of 0.01 this allows 0.65 degrees per update.
constexpr float kEqualRotationDegrees = 65;  // in each update, times `rotation_lerp`
constexpr float kShakeSec = 0.4f;
constexpr Tweens::ShakeStyle kShakeStyle{.strength = 0.125f, .vibrato = 8, .randomness = 90, .ignoreZ = true};

// At most `maxDegrees` of the short way towards `goal`.
Quat TurnSteadily(Quat current, Quat goal, float maxDegrees) {
  Quat turn = goal * Inverse(current);
  // A quaternion and its negative are the same rotation; a non-negative w selects the shorter way,
  // at most 180 degrees.
  if (turn.w < 0) turn = -turn;
  const Vec3 axis{turn.x, turn.y, turn.z};
  const Vec3 direction = Normalized(axis);
  // No axis means that no turn is left.
  if (direction == kZero) return current;
  const float degrees = 2 * std::atan2(Length(axis), turn.w) * kRadToDeg;
  return glm::normalize(current * AngleAxis(std::min(degrees, std::abs(maxDegrees)), direction));
}

}  // namespace

void VSCameraV6::OnCreate() {
  if (target_1 && target_2) ReadDefaults();
}

void VSCameraV6::OnLateUpdate() {
  if (!b_pause) UpdateCamera(false);
}

Camera& VSCameraV6::CameraInstance() const { return _cameraInstance.Require(this); }

void VSCameraV6::UpdateCamera(bool noLerp) {
  ReadDefaults();
  // Both references may lead to the same node, which would leave no direction to face. Falling
  // back to rest also stops the shake, through ResetCameraPosition.
  if (target_1 && target_2 && target_1.Get() != target_2.Get()) {
    const Vec3 goal = target_1->Position();
    center_pos->SetPosition(noLerp ? goal : Lerp(center_pos->Position(), goal, position_lerp));
    center_pos->SetRotation(NextPivotRotation(noLerp));
  } else {
    ResetCameraPosition();
    ResetCameraRotation();
  }
  // Built from the stored pose each time, so shake offsets do not add up.
  GetNode().SetLocalPosition(default_local_pos + _shakeOffset).SetLocalRotation(default_local_rot);
}

Quat VSCameraV6::NextPivotRotation(bool noLerp) const {
  const Vec3 towards = target_2->Position() - target_1->Position();
  const Quat facing = LookRotation(Horizontal(towards));
  switch (_type) {
    case eType::Normal:
      return noLerp ? facing : Lerp(center_pos->Rotation(), facing, rotation_lerp);
    case eType::LockRotation:
      return Quat{};
    case eType::EqualRotation:
      if (noLerp) return facing;
      return TurnSteadily(center_pos->Rotation(), LookRotation(towards), rotation_lerp * kEqualRotationDegrees);
  }
  throw std::out_of_range("Unknown type of battle camera");
}

void VSCameraV6::ResetCameraPosition() {
  if (target_1) center_pos->SetPosition(target_1->Position());
  StopShake();
}

void VSCameraV6::ResetCameraRotation() { center_pos->SetRotation(Quat{}); }

void VSCameraV6::StartShake() {
  if (!isInitedDefaultTrans) return;
  StopShake();
  _shake = Tweens::Shake(kShakeSec, kShakeStyle, [this](Vec3 offset) { _shakeOffset = offset; }).SetLink(*this);
}

void VSCameraV6::StopShake() {
  _shake.Kill();
  _shakeOffset = kZero;
}

void VSCameraV6::ReadDefaults() {
  // Must happen before the first pose is written, or a shaken pose would be taken for the authored
  // one.
  if (std::exchange(isInitedDefaultTrans, true)) return;
  default_local_pos = GetNode().LocalPosition();
  default_local_rot = GetNode().LocalRotation();
}

}  // namespace App::Layer::Game::UI
