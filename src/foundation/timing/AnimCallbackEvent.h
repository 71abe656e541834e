#pragma once

#include <utility>

#include "engine/anim/Clip.h"
#include "foundation/Prelude.h"

namespace App {

// Sits beside an Animator and hands the events of its clips to whoever owns the screen.
class AnimCallbackEvent : public Component, public AnimationEventReceiver {
 public:
  void SetCallback(Callback<void(int)> onEvent) { callback = std::move(onEvent); }
  void CallEvent(int n) const { callback(n); }

  Callback<void(int)> callback;

 private:
  void OnAnimationEvent(int value) override { CallEvent(value); }
};

}  // namespace App
