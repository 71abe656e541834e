// Where the bot wants to walk.
#pragma once

#include "engine/math/Math.h"

namespace App::Layer::Game {
class SceneLayer;
}

namespace Steering {

// A unit vector on the ground, or zero to stand still. Only while the battle is in play.
Engine::Vec3 Direction(App::Layer::Game::SceneLayer& layer);

}  // namespace Steering
