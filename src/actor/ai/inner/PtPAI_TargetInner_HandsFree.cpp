/*
 * Eases the body round towards its horizontal move input, a tenth of the way per step.
 */
#include "actor/ai/inner/PtPAI_TargetInner_HandsFree.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr float kMinInput = 0.1f;
constexpr float kTurnSharePerStep = 0.1f;

}  // namespace

bool PtPAI_TargetInner_HandsFree::TurnTowards(Vec3 moveInput) {
  // Kept before the check, so an input of 0.05 shows the run without turning.
  _lastMoveInput = Horizontal(moveInput);
  if (Length(_lastMoveInput) <= kMinInput) return false;
  Node& body = *_control.rotateTransform;
  body.SetRotation(Lerp(body.Rotation(), LookRotation(_lastMoveInput), kTurnSharePerStep));
  return true;
}

}  // namespace App::Layer::Game::Actor
