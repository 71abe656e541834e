#pragma once

#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor {

// What the player's steering needs of the on-screen stick.
class IJoyStick : public virtual Trackable {
 public:
  // The deflection, inside the unit circle; zero while the stick is not pressed.
  virtual Vec2 Axis() const = 0;

  // The stick asks this before each refresh of its axis. None means allowed.
  Callback<bool()> PermitIsEnableUpdate;
};

}  // namespace App::Layer::Game::Actor
