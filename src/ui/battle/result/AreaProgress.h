#pragma once

#include <algorithm>
#include <span>

#include "data/level/LevelData.h"

namespace App::Layer::Game::UI {

// Where a level that has just been won stands in its area.
struct AreaProgress {
  std::span<const LevelData> levels;  // the area's, then the first of the next
  int currentLevel = 0;

  int CellCount() const { return std::max(0, static_cast<int>(levels.size()) - 1); }
  // The length of the list when the level is not in it.
  int WonIndex() const {
    return static_cast<int>(std::ranges::find(levels, currentLevel, &LevelData::Level) - levels.begin());
  }
  const LevelData* WonLevel() const { return WonIndex() < std::ssize(levels) ? &levels[WonIndex()] : nullptr; }
};

}  // namespace App::Layer::Game::UI
