#pragma once

#include "effect/ICoinEffectShot.h"
#include "layer/LevelOutcome.h"
#include "layer/events/EventBase.h"
#include "ui/battle/FrontScreenV6.h"

namespace App::Layer::Game::Evt {

// Rains a level's coins and counts them up on screen. It does not touch the save.
class EventAddCoin : public EventBase {
 public:
  EventAddCoin(const LevelOutcome& outcome, ICoinEffectShot* coinShot, UI::FrontScreenV6& frontScreen)
      : _outcome(outcome), _coinShot(coinShot), _frontScreen(frontScreen) {}

  bool Step() override;

  Action Callback;  // when the counter has arrived

 private:
  UI::FrontScreenV6::eCoinAddType coinAddType() const;
  void StartRain() const;

  LevelOutcome _outcome;
  Ref<ICoinEffectShot> _coinShot;
  Ref<UI::FrontScreenV6> _frontScreen;
  int _stateCnt = 0;
};

}  // namespace App::Layer::Game::Evt
