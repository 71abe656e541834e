#pragma once

#include <string_view>

#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor {

// The label over a fighter. Its children are the labels to choose from: "PC", "Friend", "Boss" and "NPC".
// To show or hide the plate as a whole, switch its node.
class ActorNamePlate : public Component {
 public:
  // Shows this label and no other.
  void Select(std::string_view objectName);
  void HideAll();
  void SetActive(bool b, std::string_view objectName);
};

}  // namespace App::Layer::Game::Actor
