/*
 * Builds the key for the area's picture from the level's background, with an empty style and the
 * code for gray when there is none.
 */
#include "ui/battle/result/AreaSpriteUtil.h"

#include "data/ground/GroundUtil.h"

namespace App::Layer::Game::UI::AreaSpriteUtil {

std::string BuildSpName(const LevelData& level) {
  const auto& background = level.BgInfo;
  return fmt::format("{}_{}", background ? background->StyleName : "",
                     GroundUtil::ColorToStr(background ? background->Color : eMapColor::gray, false));
}

}  // namespace App::Layer::Game::UI::AreaSpriteUtil
