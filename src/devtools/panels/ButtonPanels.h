#pragma once

#include "devtools/OnClick.h"

// The panels that are nothing but buttons. After Init each press goes to the matching callback.
namespace App::DevTools {

class Debug_ControlModeSelectUI : public Component {
 public:
  void Init() {
    OnClick(this, "JoyStickButton", [this] { OnRequestJoyStick(); });
    OnClick(this, "DrawButton", [this] { OnRequestDraw(); });
    OnClick(this, "DrawAndJoyStickButton", [this] { OnRequestDrawAndJoyStick(); });
  }

  Action OnRequestJoyStick;
  Action OnRequestDraw;
  Action OnRequestDrawAndJoyStick;
};

class Debug_ResultCauseUI : public Component {
 public:
  void Init() {
    OnClick(this, "Area/WinButton", [this] { winCallback(); });
    OnClick(this, "Area/LoseButton", [this] { loseCallback(); });
  }

  Action winCallback;
  Action loseCallback;
};

class Debug_AddCoinUI : public Component {
 public:
  void Init() {
    OnClick(this, "Area/AddButton", [this] { addCallback(); });
  }

  Action addCallback;
};

}  // namespace App::DevTools
