/*
 * Spreads one or more weapons evenly round the fighter and lets them circle it. InitBody builds
 * one movement per weapon, and later events pass speed changes and steps on to them. The target
 * plays no part.
 */
#include "actor/ai/inner/PtPAI_TargetInner_Funnel.h"

#include <algorithm>

namespace App::Layer::Game::Actor {
namespace {

constexpr Vec3 kOrbitOffset{0, 0, 1};

}  // namespace

void PtPAI_TargetInner_Funnel::InitBody(const ControlObject& control) {
  _control = control;
  PtPPCWeaponSet& weapons = *control.pcWeaponSet;
  Node& center = *control.rotateTransform;
  // The set must hold at least one weapon. Five funnels asked of a set of three give three, 120
  // degrees apart.
  const int count = std::clamp(_funnelCount, 1, weapons.WeaponLength());
  // A pair starts to the left and right, not before and behind.
  const float firstAngle = count == 2 ? 90 : 0;

  _funnelMovements.clear();
  for (int i = 0; i < count; ++i) {
    weapons.SetActiveAt(i, true);
    PCWeapon& weapon = *weapons.GetWeapon(i);
    const Quat spoke = AngleAxis(firstAngle + 360.f / static_cast<float>(count) * static_cast<float>(i), kUp);
    const Vec3 offset = spoke * (weapon.GetPos() - center.Position() + kOrbitOffset);
    _funnelMovements.emplace_back(weapon, _funnelScale, center, offset, _isLeftRotate);
  }
}

void PtPAI_TargetInner_Funnel::OnChangeRotateSpeedAmp(float rotateSpeedAmp) {
  // They share one speed, which keeps their spacing even.
  for (FunnelMovement& funnel : _funnelMovements)
    funnel.ChangeRotSpeed(_control.pcWeaponSet->RotSpeed() * rotateSpeedAmp);
}

void PtPAI_TargetInner_Funnel::UpdateNotDown(const Node* /*target*/, Vec3 moveInput) {
  TurnTowards(moveInput);
  for (FunnelMovement& funnel : _funnelMovements) funnel.Update();
}

}  // namespace App::Layer::Game::Actor
