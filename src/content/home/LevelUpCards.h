// The level-up buttons of the home screen. Positions are from the bottom centre of `area`.
#pragma once

#include <string>

#include "content/kit/Kit.h"

namespace App::Content {

inline constexpr Vec2 kCardSize{98, 110};

struct CardFace {
  std::string title;
  std::string sprite;
  Theme::Swatch swatch;
};

// Each adds a wrapper with the coin button and its hidden video twin.
void AddStatCard(Ui area, const std::string& name, Vec2 position, const CardFace& face);
// Also adds the burst of arrows that follows a level-up.
void AddTotalCard(Ui area, Vec2 position, const CardFace& face);

}  // namespace App::Content
