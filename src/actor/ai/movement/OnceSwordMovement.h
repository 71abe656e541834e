#pragma once

#include "actor/weapon/PCWeapon.h"

namespace App::Layer::Game::Actor {

// Keeps one of the two swords in its hand. It is a child of the body, and so turns with it.
class OnceSwordMovement {
 public:
  // The hand lies along the forward axis of `arm`.
  OnceSwordMovement(PCWeapon& weapon, Node& center, Quat arm);

  // Moves the sword so that its start tip lies in the hand. A shape without a grip stays where it is.
  void OnCreateWeapon();

 private:
  Ref<PCWeapon> _weapon;
  Ref<Node> _center;
  Quat _arm;
};

}  // namespace App::Layer::Game::Actor
