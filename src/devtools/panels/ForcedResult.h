#pragma once

#include <optional>

#include "layer/SceneLayer.h"

namespace App::DevTools {

// Brings a level to a chosen end by the game's own rules: it hands the player a weapon and throws the losing side off
// the ground, platform after platform. A mowing level is won by cutting everything, and cannot be lost.
class ForcedResult {
 public:
  void Request(bool win) { _win = win; }
  // Once a frame. A request ends with its battle, and at once when there is none.
  void Update(Layer::Game::SceneLayer& layer);

 private:
  std::optional<bool> _win;
};

}  // namespace App::DevTools
