/*
 * Ties a fighter that turns with its move input to a boomerang that flies on its own, and reports
 * throws as one-shot animations.
 */
#pragma once

#include <optional>

#include "actor/ai/inner/PtPAI_TargetInner_HandsFree.h"
#include "actor/ai/movement/BoomerangMovement.h"

namespace App::Layer::Game::Actor {

// The weapon is thrown at the target, or without one the way the fighter last ran.
class PtPAI_TargetInner_Boomerang final : public PtPAI_TargetInner_HandsFree {
 public:
  explicit PtPAI_TargetInner_Boomerang(bool isLeftRotate) : _isLeftRotate(isLeftRotate) {}

  WeaponTypeAmps Amps() const override { return {.power = 0.7f, .criticalPower = 0.6f, .downHpDamage = 0.3f}; }
  std::vector<eTriggerState> TakeAnimTriggers() override;

  void InitBody(const ControlObject& control) override;
  void OnChangeRotateSpeedAmp(float rotateSpeedAmp) override;
  // InitBody must have run by now. A throw not yet reported is dropped.
  void OnCreateWeapon() override { ResetRotate(); }
  void ResetRotate() override;
  void UpdateNotDown(const Node* target, Vec3 moveInput) override;

 private:
  bool _isLeftRotate;
  std::optional<BoomerangMovement> _movement;
  // Kept while the input is too small to turn to, so a throw without a target still has a
  // direction.
  Vec3 _rotateForward = kForward;
  bool _hasThrown = false;
};

}  // namespace App::Layer::Game::Actor
