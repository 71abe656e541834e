#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// The number of the level just won, which flips over to the next. The two lie on top of each other.
class LevelTexts {
 public:
  void Init(Node& root) { _root = root; }

  // Counted from 0.
  void SetLevel(int currentLevel);
  Sequence Flip();
  // The won level's group and the next one's.
  std::array<RectTransform*, 2> Groups() const;

 private:
  ObjectItem<RectTransform> _currentLevel{"Level"};
  ObjectItem<RectTransform> _nextLevel{"LevelNext"};
  ObjectItem<Text> _currentLevelText{"Level/LevelCountText"};
  ObjectItem<Text> _nextLevelText{"LevelNext/LevelCountText"};
  Ref<Node> _root;
};

}  // namespace App::Layer::Game::UI
