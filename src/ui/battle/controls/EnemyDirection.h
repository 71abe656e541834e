#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI::Game {

// One arrow for each opponent, shown at the edge of the safe area while that opponent is off the screen.
class EnemyDirection {
 public:
  void Init(Node& rootTransform) { _rootTransform = rootTransform; }

  void UpdateEnemyCount(int num);
  // One entry for each arrow; an empty one hides its arrow.
  void SetEnemyWorldPositions(std::span<const std::optional<Vec3>> positions);
  void HideAllDirections();
  void Clear();

 private:
  void Place(Node& arrow, const std::optional<Vec3>& position) const;

  ObjectItem<Node> _objDirectionResource{"SafeArea/src/Direction"};
  ObjectItem<RectTransform> _objDirectionParent{"SafeArea"};

  Ref<Node> _rootTransform;
  std::vector<Ref<Node>> _enemyDirections;
};

}  // namespace App::Layer::Game::UI::Game
