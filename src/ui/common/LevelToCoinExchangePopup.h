#pragma once

#include "ui/common/PopupPanel.h"

namespace App::Layer::Game::UI {

// Tells the player how many coins came back for the levels of the other battle mode.
class LevelToCoinExchangePopup : public PopupPanel {
 public:
  LevelToCoinExchangePopup() : PopupPanel("SafeArea/", "SafeArea/Pop/Button") {}

  void Open(int coin, GlobalSystemService::eBackButtonLayer backButtonLayer, int backButtonSubOrder, Action onClosed);

 private:
  ObjectItem<Text> _objCoinText{"SafeArea/Pop/List/CountText"};
};

}  // namespace App::Layer::Game::UI
