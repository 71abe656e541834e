#pragma once

#include "actor/ai/inner/PtpAI_TargetInnerEvent.h"

namespace App::Layer::Game::Actor {

// The base of the types whose weapons fly by themselves. The fighter simply runs, and faces the way it goes.
class PtPAI_TargetInner_HandsFree : public PtpAI_TargetInnerEvent {
 public:
  eAnimInGameSubState AnimInGameSubState() const override {
    return _lastMoveInput == kZero ? eAnimInGameSubState::Stop : eAnimInGameSubState::Run;
  }

 protected:
  // One fixed step. False when the input is too small to turn to.
  bool TurnTowards(Vec3 moveInput);

  ControlObject _control;

 private:
  Vec3 _lastMoveInput{0};
};

}  // namespace App::Layer::Game::Actor
