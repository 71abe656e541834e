#pragma once

#include <string_view>

#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor {

// The child of `resourceParent` with that name. Null for a blank name, and with an error for an unknown one.
const Node* FindSkin(const Node& resourceParent, std::string_view name);

// Makes a clone of `skin` the only child of `slot`, at once.
void Dress(Node& slot, const Node& skin);

}  // namespace App::Layer::Game::Actor
