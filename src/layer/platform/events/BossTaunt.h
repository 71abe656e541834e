#pragma once

#include <vector>

#include "actor/controller/NPCController.h"
#include "engine/tween/Tween.h"

namespace App::Layer::Game::Evt {

// Where a camera stands to look a boss in the face.
inline constexpr Vec3 kCameraOffsetBeforeBoss{0, 0.84f, -2};
inline constexpr float kCameraPitchAtEnemy = 5;

// The bosses roar, and the camera and the phone shake. Takes no time without a boss.
Sequence BossTaunt(const std::vector<Ref<Actor::NPCController>>& bosses, Node& camera);

// Moves and turns a camera at once.
Sequence Glide(Node& camera, Vec3 position, Quat rotation, float seconds);

}  // namespace App::Layer::Game::Evt
