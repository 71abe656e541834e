#include "actor/ai/inner/PtPAI_TargetInner_Spinning.h"

#include "actor/ai/rotate/RotateBase.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr int kSwordCount = 2;
constexpr float kSwordScale = 0.5f;
constexpr float kHandDistance = 0.5f;

// Moves the sword so that its start tip lies in the hand that points along `arm`.
void PlaceSword(PCWeapon& sword, Quat arm, Vec3 bodyScale) {
  const Node* grip = sword.GetStart();
  if (!grip) return;
  Node& node = sword.GetNode();
  const Quat rotation = arm * Euler(0, -90, 0);
  const Vec3 hand = arm * kForward * kHandDistance * bodyScale;
  const Vec3 position = hand - rotation * grip->LocalPosition() * node.LocalScale();
  node.SetLocalRotation(rotation).SetLocalPosition({position.x, node.LocalPosition().y, position.z});
}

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
  for (int i = 0; i < kSwordCount; ++i) {
    control.pcWeaponSet->SetActiveAt(i, true);
    control.pcWeaponSet->GetWeapon(i)->GetNode().SetLocalScale(kSwordScale);
  }
}

void PtPAI_TargetInner_DoubleSword::OnCreateWeapon() {
  for (int i = 0; i < kSwordCount; ++i) {
    const Quat arm = Euler(0, static_cast<float>(180 * i + 90), 0);
    PlaceSword(*_control.pcWeaponSet->GetWeapon(i), arm, _control.rotateTransform->LocalScale());
  }
}

}  // namespace App::Layer::Game::Actor
