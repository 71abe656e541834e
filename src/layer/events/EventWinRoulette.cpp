/*
 * Step takes the wheel from its start to full speed and then waits; StopRouletteInput, called from
 * outside, is the one way to the result. The next Step after that returns false.
 */
#include "layer/events/EventWinRoulette.h"

namespace App::Layer::Game::Evt {

bool EventWinRoulette::Step() {
  switch (_state) {
    case eState::Init:
      _frontScreen->WinAdSelect(true, false);
      _frontScreen->RouletteStopButton(false);
      _frontScreen->StartWinRoulette();
      if (_notUseStopButtonMode) _frontScreen->SkipWinRouletteSpinUp();
      _state = eState::SpeedUp;
      break;
    case eState::SpeedUp:
      if (!_frontScreen->IsRouletteEnoughSpeed()) break;
      _state = eState::WaitStopInput;
      // Without a stop button the ad choice must come while the wheel still spins, because
      // choosing is what stops it.
      _notUseStopButtonMode ? _frontScreen->WinAdSelect(true, true) : ShowStopButton(true);
      break;
    case eState::WaitStopInput:
    case eState::Result:
      _frontScreen->UpdateSelectYesAcText();
      break;
  }
  return _state != eState::Result;
}

void EventWinRoulette::StopRouletteInput() {
  // Ignores a press before full speed, and a second one after the stop.
  if (_state != eState::WaitStopInput) return;
  _state = eState::Result;
  _frontScreen->StopWinRoulette();
  _frontScreen->UpdateSelectYesAcText();
  ShowStopButton(false);
  if (!_notUseStopButtonMode) _frontScreen->WinAdSelect(true, true);
}

void EventWinRoulette::ShowStopButton(bool show) {
  _frontScreen->RouletteStopButton(show);
  _frontScreen->EnableRouletteStopButton(show);
}

}  // namespace App::Layer::Game::Evt
