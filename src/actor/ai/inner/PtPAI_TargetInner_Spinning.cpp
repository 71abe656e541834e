/*
 * Turns the body at a constant rate, ignoring target and input. The speed is 1 until the first
 * OnChangeRotateSpeedAmp, and a new one takes effect in the next step without building up. The
 * double sword adds a second weapon and poses both once their shapes exist.
 */
#include "actor/ai/inner/PtPAI_TargetInner_Spinning.h"

#include "actor/ai/rotate/RotateBase.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr int kSwordCount = 2;

}  // namespace

void PtPAI_TargetInner_Spinning::InitBody(const ControlObject& control) {
  _control = control;
  control.pcWeaponSet->SetActiveAt(0, true);
}

void PtPAI_TargetInner_Spinning::OnChangeRotateSpeedAmp(float rotateSpeedAmp) {
  _rotSpeed = _control.pcWeaponSet->RotSpeed() * rotateSpeedAmp;
}

void PtPAI_TargetInner_Spinning::UpdateNotDown(const Node* /*target*/, Vec3 /*moveInput*/) {
  Node& body = *_control.rotateTransform;
  body.SetRotation(body.Rotation() * StepRotation(_rotSpeed, _isLeftRotate));
}

void PtPAI_TargetInner_DoubleSword::InitBody(const ControlObject& control) {
  PtPAI_TargetInner_Spinning::InitBody(control);
  _swordMovements.clear();
  for (int i = 0; i < kSwordCount; ++i) {
    control.pcWeaponSet->SetActiveAt(i, true);
    // The arms point to 90 and 270 degrees, opposite each other. The set must hold two weapons.
    const Quat arm = Euler(0, static_cast<float>(180 * i + 90), 0);
    _swordMovements.emplace_back(*control.pcWeaponSet->GetWeapon(i), *control.rotateTransform, arm);
  }
}

void PtPAI_TargetInner_DoubleSword::OnCreateWeapon() {
  for (OnceSwordMovement& sword : _swordMovements) sword.OnCreateWeapon();
}

}  // namespace App::Layer::Game::Actor
