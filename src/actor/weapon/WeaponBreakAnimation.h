#pragma once

#include <optional>
#include <vector>

#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor {

// The flight of a knocked-out fighter's weapon pieces.
class WeaponBreakAnimation {
 public:
  enum class Mode {
    Break,    // they scatter and fall
    Shotgun,  // they spray along a direction, for ever
  };

  // Without a direction a piece sprays away from the world origin.
  void Launch(Node& piece, Mode mode, std::optional<Vec3> direction);
  // One fixed step.
  void Update();
  void Clear() { _flights.clear(); }
  bool IsPlaying() const { return !_flights.empty(); }

 private:
  struct Flight {
    Ref<Node> piece;
    Vec3 velocity;  // per fixed step
    bool falls = false;
  };

  std::vector<Flight> _flights;
};

}  // namespace App::Layer::Game::Actor
