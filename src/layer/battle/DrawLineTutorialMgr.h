#pragma once

#include <optional>

#include "ui/battle/FrontUIV6.h"

namespace App::Layer::Game::GameLogicModule {

// Brings the drawing hint back, once, when the player has not drawn for a while.
class DrawLineTutorialMgr {
 public:
  void Reset() {
    _stepsToReminder = 0;
    _countShowedCnt = 0;
  }
  // After each weapon drawn.
  void OnShowedTutorial() {
    _stepsToReminder = kCoolCnt;
    ++_countShowedCnt;
  }
  void PlayUpdate() {
    if (enable && _stepsToReminder > 0 && --_stepsToReminder == 0) ShowTutorial();
  }
  void ShowTutorial(std::optional<UI::DrawArea::eTutorialDrawTextId> overrideText = {}) const {
    FrontUi->DrawLineTutorial(true, _countShowedCnt, overrideText);
  }

  Ref<UI::FrontUIV6> FrontUi;
  bool enable = false;

 private:
  static constexpr int kCoolCnt = 180;

  int _stepsToReminder = 0;
  int _countShowedCnt = 0;
};

}  // namespace App::Layer::Game::GameLogicModule
