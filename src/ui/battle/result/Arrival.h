#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// How a piece of the level-win ribbon comes in: it sinks into place while it fades in.
struct Arrival {
  float height = 0;
  float moveSec = 0;
  float fadeSec = 0;

  // Hides the piece now and returns when it will have arrived; 0 without a piece.
  float Insert(const Sequence& timeline, float startSec, CanvasGroup* piece) const;
};

}  // namespace App::Layer::Game::UI
