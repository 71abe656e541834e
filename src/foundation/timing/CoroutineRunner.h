#pragma once

#include <utility>

#include "engine/scene/Routine.h"

namespace App::Util {

// Steps a routine by hand. What the routine yields is ignored, so it must count its own time.
class CoroutineRunner {
 public:
  CoroutineRunner() = default;
  CoroutineRunner(Engine::Routine coroutine, bool runOnInstanceCreated) : _coroutine(std::move(coroutine)) {
    if (runOnInstanceCreated) UpdateOnceFrame();
  }

  // False once the routine has ended, or when there is none.
  bool UpdateOnceFrame() { return _coroutine.Step(); }

 private:
  Engine::Routine _coroutine;
};

}  // namespace App::Util
