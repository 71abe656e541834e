/*
 * Runs one boomerang for a fighter that moves freely. InitBody must come first, as it builds the
 * movement that the other events drive. Each step then turns the body, notes a starting throw and
 * advances the flight.
 */
#include "actor/ai/inner/PtPAI_TargetInner_Boomerang.h"

#include <utility>

namespace App::Layer::Game::Actor {

std::vector<eTriggerState> PtPAI_TargetInner_Boomerang::TakeAnimTriggers() {
  // Reading clears the flag, so two throws between calls give one trigger.
  if (!std::exchange(_hasThrown, false)) return {};
  return {eTriggerState::ThrowBoomerang};
}

void PtPAI_TargetInner_Boomerang::InitBody(const ControlObject& control) {
  _control = control;
  control.pcWeaponSet->SetActiveAt(0, true);
  _movement.emplace(control.pcWeaponSet->First(), *control.rotateTransform, _isLeftRotate);
}

void PtPAI_TargetInner_Boomerang::OnChangeRotateSpeedAmp(float rotateSpeedAmp) {
  _movement->ChangeRotSpeed(_control.pcWeaponSet->RotSpeed() * rotateSpeedAmp);
}

void PtPAI_TargetInner_Boomerang::ResetRotate() {
  _hasThrown = false;
  _movement->ResetStatus();
}

void PtPAI_TargetInner_Boomerang::UpdateNotDown(const Node* target, Vec3 moveInput) {
  const Node& body = *_control.rotateTransform;
  if (TurnTowards(moveInput)) _rotateForward = body.Forward();
  // Must come before Update, which leaves Ready in the same step.
  if (_movement->Status() == BoomerangMovement::eStatus::Ready) _hasThrown = true;
  _movement->Update(target ? Normalized(target->Position() - body.Position()) : _rotateForward);
}

}  // namespace App::Layer::Game::Actor
