/*
 * Points arrows at opponents that the camera does not show. Init supplies the root,
 * UpdateEnemyCount replaces the arrows with new clones, and SetEnemyWorldPositions then matches
 * positions to arrows by index, refusing a list of another length. Place projects a position to
 * the screen and, if it is out of view, runs from the parent rectangle's centre towards it to find
 * the arrow's spot near the edge.
 */
#include "ui/battle/controls/EnemyDirection.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace App::Layer::Game::UI::Game {
namespace {

// How far inside the edge an arrow sits, in canvas units.
constexpr float kInnerOffsetLength = 71;

bool IsInView(Vec3 screenPoint) {
  // Depth has to be tested too, since a point behind the camera can project to coordinates inside
  // the screen.
  return screenPoint.z > 0 && screenPoint.x >= 0 && screenPoint.x <= Screen::Width() && screenPoint.y >= 0 &&
         screenPoint.y <= Screen::Height();
}

// From the middle of a rectangle to its edge, along a unit vector.
float DistanceToEdge(Vec2 size, Vec2 direction) {
  // The side that is reached first decides. For 800 by 400 and the direction (0.6, 0.8), the
  // larger share is 0.8 / 400 = 0.002, which gives 250 and so a height of 200, the top edge.
  return 0.5f / std::max(std::abs(direction.x) / size.x, std::abs(direction.y) / size.y);
}

}  // namespace

void EnemyDirection::UpdateEnemyCount(int num) {
  Clear();
  Node& parent = _objDirectionParent.Require(_rootTransform).GetNode();
  for (int i = 0; i < num; ++i)
    _enemyDirections.emplace_back(_objDirectionResource.Require(_rootTransform).Clone(parent));
}

void EnemyDirection::SetEnemyWorldPositions(std::span<const std::optional<Vec3>> positions) {
  if (positions.size() != _enemyDirections.size()) return Log::Error("位置情報が設定されている敵数と一致しません。");
  for (size_t i = 0; i < positions.size(); ++i) Place(*_enemyDirections[i], positions[i]);
}

void EnemyDirection::HideAllDirections() {
  for (const Ref<Node>& arrow : _enemyDirections) arrow->SetActive(false);
}

void EnemyDirection::Clear() {
  for (const Ref<Node>& arrow : _enemyDirections) arrow->DestroyNow();
  _enemyDirections.clear();
}

void EnemyDirection::Place(Node& arrow, const std::optional<Vec3>& position) const {
  const Camera* camera = Camera::Main();
  if (!camera) return Log::Error("カメラが見つかりません。");
  const Vec3 screenPoint = camera->WorldToScreenPoint(position.value_or(kZero));
  arrow.SetActive(position && !IsInView(screenPoint));
  if (!arrow.IsActiveSelf()) return;

  const RectTransform& parent = _objDirectionParent.Require(_rootTransform);
  const Rect area = parent.LocalRect();
  Vec2 direction = Normalized(parent.ScreenToLocal(Vec2{screenPoint}) - area.Center());
  // The projection mirrors what lies behind the camera.
  if (screenPoint.z < 0) direction = -direction;
  // Written as a negation so that it also catches NaN. A point right at the centre has no
  // direction, and its arrow goes to the bottom.
  if (!(Length(direction) > 0)) direction = {0, -1};

  const float reach = DistanceToEdge(area.Size(), direction) - kInnerOffsetLength;
  arrow.SetLocalPosition({area.Center() + direction * reach, 0});
  // The picture points left.
  arrow.SetLocalEuler({0, 0, -std::atan2(direction.y, -direction.x) * kRadToDeg});
}

}  // namespace App::Layer::Game::UI::Game
