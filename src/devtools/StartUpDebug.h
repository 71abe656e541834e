#pragma once

#include "ui/common/PopupPanel.h"

namespace App {
class AppSystem;
}

namespace App::DevTools {

// Offers four start-up modes.
class DebugTarvexModeSelect : public Layer::Game::UI::PopupPanel {
 public:
  static constexpr int kModeCount = 4;

  DebugTarvexModeSelect() : PopupPanel("SafeArea/", "SafeArea/Pop/Button") {}

  // `onSelectResult` gets the mode's index, unless the popup is closed without a choice.
  void Open(const Callback<void(int)>& onSelectResult, Action onClosed);
};

// Owns the mode popup. It switches its own object off unless the scene asks it to stay.
class StartUpDebug : public Component {
 public:
  // Null in a scene without the application shell.
  static AppSystem* TryFindAppSystem();
  // Nothing depends on the choice.
  void OpenPopup() { _objPopup.Require(this).Open({}, {}); }

  bool keepActive = false;

 private:
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override {
    if (!keepActive) GetNode().SetActive(false);
  }

  ObjectItem<DebugTarvexModeSelect> _objPopup{"DebugTarvexModeSelect"};
};

}  // namespace App::DevTools
