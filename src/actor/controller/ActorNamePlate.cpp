/*
 * Picks among the child labels by node name, so a name that matches no child hides them all in
 * Select and changes nothing in SetActive.
 */
#include "actor/controller/ActorNamePlate.h"

namespace App::Layer::Game::Actor {

void ActorNamePlate::Select(std::string_view objectName) {
  for (Node* label : GetNode().Children()) label->SetActive(label->Name() == objectName);
}

void ActorNamePlate::HideAll() {
  for (Node* label : GetNode().Children()) label->SetActive(false);
}

void ActorNamePlate::SetActive(bool b, std::string_view objectName) {
  for (Node* label : GetNode().Children()) {
    if (label->Name() == objectName) label->SetActive(b);
  }
}

}  // namespace App::Layer::Game::Actor
