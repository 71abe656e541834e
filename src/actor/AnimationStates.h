#pragma once

namespace App::Layer::Game::Actor {

// One-shot animations.
enum class eTriggerState { LevelUp, ThrowBoomerang };

// The fighting poses, which blend into each other.
enum class eAnimInGameSubState { Rotate, Spear, Run, Stop, DoubleSword };

}  // namespace App::Layer::Game::Actor
