#pragma once

#include "engine/anim/Clip.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game::UI {

// Sits beside an Animator and hides its node's parent when the clip fires an event.
class JudgeAnimCallback : public Component, public AnimationEventReceiver {
 public:
  void CallEvent() { GetNode().Parent()->SetActive(false); }

 private:
  void OnAnimationEvent(int) override { CallEvent(); }
};

}  // namespace App::Layer::Game::UI
