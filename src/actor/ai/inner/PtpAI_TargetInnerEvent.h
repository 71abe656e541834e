#pragma once

#include <optional>
#include <vector>

#include "actor/AnimationStates.h"
#include "actor/weapon/PtPPCWeaponSet.h"

namespace App::Layer::Game::Actor {

// What an inner AI may move, and ask for. The fighter that hands it over owns the inner AI and outlives it.
struct ControlObject {
  Ref<Node> rotateTransform;
  PtPPCWeaponSet* pcWeaponSet = nullptr;
  Action OnRequestStopAccelCount;
};

// The factors by which a weapon type changes the fighter's stats.
struct WeaponTypeAmps {
  float defence = 1;
  float power = 1;
  float criticalPower = 1;
  // On the gauge of whoever it hits.
  std::optional<float> downHpDamage;
};

// One way of moving a platform fighter's weapons. It overrides the events that it cares for.
class PtpAI_TargetInnerEvent {
 public:
  virtual ~PtpAI_TargetInnerEvent() = default;

  virtual eAnimInGameSubState AnimInGameSubState() const { return eAnimInGameSubState::Rotate; }
  // The one-shot animations that it has asked for since the last call.
  virtual std::vector<eTriggerState> TakeAnimTriggers() { return {}; }
  virtual WeaponTypeAmps Amps() const { return {}; }
  // The swing's speed now and at its slowest, 0..1. Power and the size of the tips follow it.
  virtual float GetSwingSpeedNormalize() const { return 1; }
  virtual float GetSwingSpeedNormalizeMin() const { return 1; }

  // The first event.
  virtual void InitBody(const ControlObject& control) = 0;
  virtual void SetSwingCycle(const std::vector<bool>& /*cycle*/, int /*cycleOffset*/) {}
  virtual void SetSwingMinSpeedRange(float /*minSpeedNormalizeNear*/, float /*minSpeedNormalizeFar*/) {}
  virtual void SetSwingFarPointRange(float /*nearLength*/, float /*farLength*/) {}

  virtual void OnChangeRotateSpeedAmp(float rotateSpeedAmp) = 0;
  virtual void OnChangeWeaponFarDistance(float /*farDistance*/) {}
  virtual void OnCreateWeapon() {}
  virtual void OnDoesCriticalHit() {}
  virtual void ResetRotate() {}
  // In every step while the fighter is down.
  virtual void ResetRotSpeed() {}
  // In every step while it is not.
  virtual void UpdateNotDown(const Node* /*target*/, Vec3 /*moveInput*/) {}
};

}  // namespace App::Layer::Game::Actor
