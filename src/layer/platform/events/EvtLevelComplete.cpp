/*
 * Opens the banner on the first step and reports itself finished once it has closed it.
 */
#include "layer/platform/events/EvtLevelComplete.h"

namespace App::Layer::Game::Evt {

bool EvtLevelComplete::Step() {
  constexpr int kOpenedInterval = 60;

  if (!std::exchange(_isStarted, true)) {
    _frontScreen->PlayGameEndLevelComplete(true, true, [self = Ref(this)] {
      if (self) self->_isOpened = true;
    });
  }
  if (_isOpened) ++_openedStepCount;
  // Both the wait and OnNext are needed; the exchange lets the closing call run once.
  if (_openedStepCount > kOpenedInterval && _next && !std::exchange(_isFinished, true)) {
    _frontScreen->PlayGameEndLevelComplete(false, true, {});
  }
  return !_isFinished;
}

}  // namespace App::Layer::Game::Evt
