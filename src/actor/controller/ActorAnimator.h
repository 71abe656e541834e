#pragma once

#include <array>
#include <utility>
#include <vector>

#include "actor/AnimationStates.h"
#include "engine/anim/Animator.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor {

// Drives the animator of a fighter's skin. It remembers every value it has set, so a new skin carries on where the
// old one stopped.
class ActorAnimator {
 public:
  // clang-format off
  enum class eMainAnimationState {
    Idle, InGame, Dance1, Dance2, DanceIndianStep, Blown, MoveToPlatform, Down, Taunt, Ready, ToBigger,
    DanceP1, DanceP2, DanceP3, DanceE1, DanceE2, DanceE3, DanceE4,
  };
  // clang-format on

  void SetCharAnim(Animator* animator);
  Animator* CharAnim() const { return _charAnim; }

  void SetMainState(eMainAnimationState state);
  void SetAnimSpeed(float speedNormalize);
  // These three are lost while no animator is bound.
  void Trigger(eTriggerState state);
  void SetIsNpc(bool isNpc);
  void SetInGameSubState(eAnimInGameSubState subState, bool crossFade);

  // Once a frame.
  void Update();

 private:
  // One for each eAnimInGameSubState.
  using Weights = std::array<float, 5>;

  void SetBodyAnimBool(AnimId parameter, bool value) { SetBodyAnimFloat(parameter, value ? 1.f : 0.f); }
  void SetBodyAnimFloat(AnimId parameter, float value);
  void PastePropToCharAnim();
  void UpdateInGameSubState();

  Ref<Animator> _charAnim;
  std::vector<std::pair<AnimId, float>> _animProps;
  Weights _currentInGameSubState{1};
  Weights _targetInGameSubState{1};
};

}  // namespace App::Layer::Game::Actor
