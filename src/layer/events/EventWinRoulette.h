#pragma once

#include "layer/events/EventBase.h"
#include "ui/battle/FrontScreenV6.h"

namespace App::Layer::Game::Evt {

// Spins the roulette that picks a won level's ad multiplier. Without a stop button, choosing the ad stops it.
class EventWinRoulette : public EventBase {
 public:
  EventWinRoulette(UI::FrontScreenV6& frontScreen, bool notUseStopButtonMode)
      : _frontScreen(frontScreen), _notUseStopButtonMode(notUseStopButtonMode) {}

  bool Step() override;
  // Only while it spins at full speed.
  void StopRouletteInput();

 private:
  enum class eState { Init, SpeedUp, WaitStopInput, Result };

  void ShowStopButton(bool show);

  Ref<UI::FrontScreenV6> _frontScreen;
  bool _notUseStopButtonMode;
  eState _state = eState::Init;
};

}  // namespace App::Layer::Game::Evt
