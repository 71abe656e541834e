// Ways of wiring a button that several screens share.
#pragma once

#include <utility>

#include "engine/ui/Button.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game::UI {

inline void SetOnlyListener(Button& button, Action handler) {
  button.OnClick.Clear();
  button.OnClick.Add(std::move(handler));
}

// A modal screen's answer to the back key. While the screen is hidden the key passes on. While it is shown the key goes
// no further, and closes the screen if its close button is there to be pressed.
inline bool CloseOnBackKey(const Node& screen, const Button& closeButton, const Action& close) {
  if (!screen.IsActiveInHierarchy()) return false;
  if (closeButton.GetNode().IsActiveInHierarchy() && closeButton.interactable) close();
  return true;
}

}  // namespace App::Layer::Game::UI
