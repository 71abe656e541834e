/*
 * Describes the types whose weapons orbit the fighter. The base takes the direction, number and
 * scale at construction and does the work in its overridden events. The type with several funnels
 * changes only those values and the stat factors.
 */
#pragma once

#include <vector>

#include "actor/ai/inner/PtPAI_TargetInner_HandsFree.h"
#include "actor/ai/movement/FunnelMovement.h"

namespace App::Layer::Game::Actor {

// The weapon circles the fighter like a moon, spinning as it goes.
class PtPAI_TargetInner_Funnel : public PtPAI_TargetInner_HandsFree {
 public:
  explicit PtPAI_TargetInner_Funnel(bool isLeftRotate) : PtPAI_TargetInner_Funnel(isLeftRotate, 1, 0.8f) {}

  WeaponTypeAmps Amps() const override { return {.power = 0.9f, .criticalPower = 0.8f, .downHpDamage = 0.1f}; }
  void InitBody(const ControlObject& control) override;
  void OnChangeRotateSpeedAmp(float rotateSpeedAmp) override;
  void UpdateNotDown(const Node* target, Vec3 moveInput) override;

 protected:
  // Derived types choose the number and size here, and InitBody reads them later.
  PtPAI_TargetInner_Funnel(bool isLeftRotate, int funnelCount, float funnelScale)
      : _isLeftRotate(isLeftRotate), _funnelCount(funnelCount), _funnelScale(funnelScale) {}

 private:
  bool _isLeftRotate;
  // As asked for: InitBody clamps it to the weapons there are.
  int _funnelCount;
  float _funnelScale;
  // Rebuilt by each InitBody, and empty before the first.
  std::vector<FunnelMovement> _funnelMovements;
};

// Several small ones, evenly spaced. They always circle to the left.
class PtPAI_TargetInner_MultiFunnel final : public PtPAI_TargetInner_Funnel {
 public:
  explicit PtPAI_TargetInner_MultiFunnel(int funnelCount) : PtPAI_TargetInner_Funnel(true, funnelCount, 0.4f) {}

  WeaponTypeAmps Amps() const override { return {.power = 0.75f, .criticalPower = 0.65f, .downHpDamage = 0.1f}; }
};

}  // namespace App::Layer::Game::Actor
