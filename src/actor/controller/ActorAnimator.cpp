/*
 * Turns a fighter's state into parameters of whichever animator is bound. Flags and blend weights
 * alike are floats that go through SetBodyAnimFloat, which writes them to the animator and to the
 * store in _animProps; SetCharAnim and Update paste that store back onto the animator. The in-game
 * pose is a set of weights that Update moves toward a target, so a cross-fade advances only while
 * Update is being called.
 */
#include "actor/controller/ActorAnimator.h"

#include <algorithm>

namespace App::Layer::Game::Actor {
namespace {

using State = ActorAnimator::eMainAnimationState;

// Idle is what is left when all of these are off.
constexpr std::pair<State, AnimId> kMainStates[] = {
    {State::InGame, "in_game"},   {State::Dance1, "dance_02"},
    {State::Dance2, "dance_04"},  {State::DanceIndianStep, "dance_IndianStep"},
    {State::Blown, "blown"},      {State::MoveToPlatform, "move_platform"},
    {State::Down, "down"},        {State::Taunt, "taunt"},
    {State::Ready, "ready"},      {State::ToBigger, "to_bigger"},
    {State::DanceP1, "dance_p1"}, {State::DanceP2, "dance_p2"},
    {State::DanceP3, "dance_p3"}, {State::DanceE1, "dance_e1"},
    {State::DanceE2, "dance_e2"}, {State::DanceE3, "dance_e3"},
    {State::DanceE4, "dance_e4"},
};
// Both in the order of their enums.
constexpr AnimId kBlends[] = {"in_game_blend_rotate", "in_game_blend_spear", "in_game_blend_run", "in_game_blend_stop",
                              "in_game_blend_double_sword"};
constexpr AnimId kTriggers[] = {"level_up", "throw_boomerang"};
constexpr AnimId kAnimSpeed = "anim_speed";
constexpr AnimId kIsNpc = "is_npc";

// Counted per call of Update, not per second. A weight going from 0 to 1 reaches 0.9 after six
// calls and stops at 1 on the seventh.
constexpr float kCrossFadePerFrame = 0.15f;

}  // namespace

void ActorAnimator::SetCharAnim(Animator* animator) {
  _charAnim = animator;
  // The paste has to come after Rebind, so that the stored values are the ones that stand at the
  // end.
  if (animator && animator->GetNode().IsActiveInHierarchy()) animator->Rebind();
  PastePropToCharAnim();
}

void ActorAnimator::SetMainState(eMainAnimationState state) {
  // Rewrites the flag of every listed state, so the previous state is cleared without having to be
  // remembered.
  for (const auto& [owner, parameter] : kMainStates) SetBodyAnimBool(parameter, owner == state);
}

void ActorAnimator::SetAnimSpeed(float speedNormalize) { SetBodyAnimFloat(kAnimSpeed, speedNormalize); }

void ActorAnimator::Trigger(eTriggerState state) {
  // Not put in the store, or each later paste would touch the trigger again.
  if (_charAnim) _charAnim->SetTrigger(kTriggers[static_cast<int>(state)]);
}

void ActorAnimator::SetIsNpc(bool isNpc) {
  if (_charAnim) SetBodyAnimBool(kIsNpc, isNpc);
}

void ActorAnimator::SetInGameSubState(eAnimInGameSubState subState, bool crossFade) {
  if (!_charAnim) return;
  _targetInGameSubState = {};
  _targetInGameSubState[static_cast<int>(subState)] = 1;
  // The current weights stay as they are, and Update does the fade: after one call the old pose is
  // at 0.85 and the new one at 0.15, so a fade between two poses keeps the sum at 1.
  if (crossFade) return;
  _currentInGameSubState = _targetInGameSubState;
  UpdateInGameSubState();
}

void ActorAnimator::Update() {
  PastePropToCharAnim();
  for (size_t i = 0; i < _currentInGameSubState.size(); ++i) {
    _currentInGameSubState[i] = MoveTowards(_currentInGameSubState[i], _targetInGameSubState[i], kCrossFadePerFrame);
  }
  UpdateInGameSubState();
}

void ActorAnimator::SetBodyAnimFloat(AnimId parameter, float value) {
  if (_charAnim) _charAnim->SetFloat(parameter, value);
  // One entry for each parameter: a repeated set overwrites its value, so the store does not grow
  // with every frame.
  const auto stored = std::ranges::find(_animProps, parameter, &std::pair<AnimId, float>::first);
  if (stored == _animProps.end()) {
    _animProps.emplace_back(parameter, value);
  } else {
    stored->second = value;
  }
}

void ActorAnimator::PastePropToCharAnim() {
  Animator* animator = _charAnim;
  if (!animator) return;
  for (const auto& [parameter, value] : _animProps) animator->SetFloat(parameter, value);
}

void ActorAnimator::UpdateInGameSubState() {
  for (size_t i = 0; i < _currentInGameSubState.size(); ++i) SetBodyAnimFloat(kBlends[i], _currentInGameSubState[i]);
}

}  // namespace App::Layer::Game::Actor
