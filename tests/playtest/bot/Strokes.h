// The weapons that the bot draws.
#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Node.h"

namespace Strokes {

// The screen points of one stroke that fits the pad of this drawing line and a new player's ink.
std::vector<Engine::Vec2> AnyWeapon(const Engine::Node& drawLine, Engine::RandomStream& random);

}  // namespace Strokes
