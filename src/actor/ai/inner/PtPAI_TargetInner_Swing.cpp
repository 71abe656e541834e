/*
 * Drives a held weapon through one of two rotators, chosen at construction: a swing that spins, or
 * a spear that turns to the target. Speed settings and steps go to the chosen one. Cycle and range
 * settings go to the swing alone, and so have no effect on a spear. InitBody must come before
 * speed changes and steps, which use the weapon set and the body.
 */
#include "actor/ai/inner/PtPAI_TargetInner_Swing.h"

namespace App::Layer::Game::Actor {

PtPAI_TargetInner_Swing::PtPAI_TargetInner_Swing(bool isSpear, bool isLeftRotate) : _isSpear(isSpear) {
  _swing.isLeftRotate = isLeftRotate;
}

RotateBase& PtPAI_TargetInner_Swing::Rotator() {
  if (_isSpear) return _spear;
  return _swing;
}

eAnimInGameSubState PtPAI_TargetInner_Swing::AnimInGameSubState() const {
  return _isSpear ? eAnimInGameSubState::Spear : eAnimInGameSubState::Rotate;
}

void PtPAI_TargetInner_Swing::SetSwingCycle(const std::vector<bool>& cycle, int cycleOffset) {
  _swing.SwingCycle = cycle;
  // A swing to the left always starts at the top of its cycle.
  if (!_swing.isLeftRotate) _swing.CycleOffset = cycleOffset;
}

void PtPAI_TargetInner_Swing::SetSwingMinSpeedRange(float minSpeedNormalizeNear, float minSpeedNormalizeFar) {
  _swing.SlowDownMinSpeedRangeNear = minSpeedNormalizeNear;
  _swing.SlowDownMinSpeedRangeFar = minSpeedNormalizeFar;
}

void PtPAI_TargetInner_Swing::SetSwingFarPointRange(float nearLength, float farLength) {
  _swing.FarPointMin = nearLength;
  // It stands in for the reach until the next weapon is built.
  _swing.FarPointMagnitude = farLength;
}

void PtPAI_TargetInner_Swing::OnChangeRotateSpeedAmp(float rotateSpeedAmp) {
  // The new top speed is not jumped to: UpdateOne moves towards it step by step.
  Rotator().rotateData = AutoRotateData::For(*_control.pcWeaponSet, rotateSpeedAmp);
}

void PtPAI_TargetInner_Swing::OnDoesCriticalHit() {
  if (_isSpear) _control.OnRequestStopAccelCount();
}

void PtPAI_TargetInner_Swing::UpdateNotDown(const Node* target, Vec3 /*moveInput*/) {
  Rotator().UpdateOne(*_control.rotateTransform, target);
}

}  // namespace App::Layer::Game::Actor
