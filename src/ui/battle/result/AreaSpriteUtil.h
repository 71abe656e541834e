// The picture of the area that a level belongs to.
#pragma once

#include <string>

#include "data/StringSprites.h"
#include "data/level/LevelData.h"

namespace App::Layer::Game::UI::AreaSpriteUtil {

// The background's style, "_" and its colour code.
std::string BuildSpName(const LevelData& level);
// Empty when the table has none.
inline Engine::Sprite FindAreaSp(const LevelData& level, const StringSprites& sprites) {
  return sprites.Get(BuildSpName(level));
}

}  // namespace App::Layer::Game::UI::AreaSpriteUtil
