#pragma once

#include "actor/ai/AI_Target.h"
#include "actor/ai/rotate/RotateBase.h"

namespace App::Layer::Game::Actor {

// The arena's body. It spins its weapon or points it at its target, and walks as fast as it spins.
class AI_Target_MultiWeapon : public AI_Target {
 public:
  void CreateWeapon(const PCWeapon::POINT_DATA& data) override;
  void ResetRotate() override;
  void UpdateAnimator(ActorAnimator& animator) override;

  // Both are chosen when the fighter is spawned.
  bool isSpear = false;
  bool isLeftRotate = false;

 private:
  void ExecManagedFixedUpdate() override;
  float Update_AccelSpeed() override;
  void CreateWeapon_Param() override;
  void OnDoesHit(bool critical) override;

  RotateBase& Rotator();

  AutoRotate _autoRotate;
  SpearRotate _spearRotate;
};

}  // namespace App::Layer::Game::Actor
