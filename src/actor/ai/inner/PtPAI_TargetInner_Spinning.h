#pragma once

#include <vector>

#include "actor/ai/inner/PtpAI_TargetInnerEvent.h"
#include "actor/ai/movement/OnceSwordMovement.h"

namespace App::Layer::Game::Actor {

// The base of the types in which the fighter spins at full speed from the first step, and never tires.
class PtPAI_TargetInner_Spinning : public PtpAI_TargetInnerEvent {
 public:
  explicit PtPAI_TargetInner_Spinning(bool isLeftRotate) : _isLeftRotate(isLeftRotate) {}

  void InitBody(const ControlObject& control) override;
  void OnChangeRotateSpeedAmp(float rotateSpeedAmp) override;
  void UpdateNotDown(const Node* target, Vec3 moveInput) override;

 protected:
  ControlObject _control;

 private:
  bool _isLeftRotate;
  float _rotSpeed = 1;
};

// Two half-size copies of the weapon, held out by their start tips on either side.
class PtPAI_TargetInner_DoubleSword final : public PtPAI_TargetInner_Spinning {
 public:
  using PtPAI_TargetInner_Spinning::PtPAI_TargetInner_Spinning;

  eAnimInGameSubState AnimInGameSubState() const override { return eAnimInGameSubState::DoubleSword; }
  void InitBody(const ControlObject& control) override;
  void OnCreateWeapon() override;

 private:
  std::vector<OnceSwordMovement> _swordMovements;
};

// The blade of the mowing levels.
class PtPAI_TargetInner_Bonus final : public PtPAI_TargetInner_Spinning {
 public:
  PtPAI_TargetInner_Bonus() : PtPAI_TargetInner_Spinning(true) {}

  WeaponTypeAmps Amps() const override { return {.power = 0.7f, .criticalPower = 0.6f, .downHpDamage = 0.3f}; }
};

}  // namespace App::Layer::Game::Actor
