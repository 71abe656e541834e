/*
 * Puts a swing and a spear behind the same events. Rotator picks the one in use, so that a reset,
 * a new weapon or a step is written once for both.
 */
#pragma once

#include "actor/ai/inner/PtpAI_TargetInnerEvent.h"
#include "actor/ai/rotate/AutoRotate_Swing.h"

namespace App::Layer::Game::Actor {

// The weapon is held: the whole fighter swings round with it, or points it at the target as a spear.
class PtPAI_TargetInner_Swing final : public PtpAI_TargetInnerEvent {
 public:
  PtPAI_TargetInner_Swing(bool isSpear, bool isLeftRotate);

  eAnimInGameSubState AnimInGameSubState() const override;
  // A spear has no cycle to slow it, so it counts as full speed.
  float GetSwingSpeedNormalize() const override { return _isSpear ? 1 : _swing.SwingSpeedNormalize(); }
  float GetSwingSpeedNormalizeMin() const override { return _isSpear ? 1 : _swing.SlowDownSpeedMin(); }

  void InitBody(const ControlObject& control) override { _control = control; }
  void SetSwingCycle(const std::vector<bool>& cycle, int cycleOffset) override;
  void SetSwingMinSpeedRange(float minSpeedNormalizeNear, float minSpeedNormalizeFar) override;
  void SetSwingFarPointRange(float nearLength, float farLength) override;

  void OnChangeRotateSpeedAmp(float rotateSpeedAmp) override;
  void OnChangeWeaponFarDistance(float farDistance) override { _swing.FarPointMagnitude = farDistance; }
  // A swing loses speed over the next steps, while a spear ignores the change.
  void OnCreateWeapon() override { Rotator().OnChangeWeapon(); }
  void OnDoesCriticalHit() override;
  void ResetRotate() override { Rotator().ResetRotate(); }
  // Only the speed goes to zero, while ResetRotate also starts the swing's cycle over.
  void ResetRotSpeed() override { Rotator().ResetRotSpeed(); }
  void UpdateNotDown(const Node* target, Vec3 moveInput) override;

 private:
  RotateBase& Rotator();

  bool _isSpear;
  ControlObject _control;
  AutoRotate_Swing _swing;
  SpearRotate _spear;
};

}  // namespace App::Layer::Game::Actor
