#pragma once

#include "layer/events/EventBase.h"
#include "ui/battle/FrontScreenV6.h"

namespace App::Layer::Game::Evt {

// The mowing level's closing banner. Once open it stays for a second, and until its owner lets it go.
class EvtLevelComplete : public EventBase {
 public:
  explicit EvtLevelComplete(UI::FrontScreenV6& frontScreen) : _frontScreen(frontScreen) {}

  bool Step() override;
  void OnNext() { _next = true; }

 private:
  Ref<UI::FrontScreenV6> _frontScreen;
  int _openedStepCount = 0;
  bool _isStarted = false;
  bool _isOpened = false;
  bool _next = false;
  bool _isFinished = false;
};

}  // namespace App::Layer::Game::Evt
