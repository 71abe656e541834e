/*
 * Turns nodes towards the main camera, either by copying its whole rotation or by a turn about the
 * node's up axis alone. The two copying components differ only in running at the update or at the
 * late update.
 */
#include "ui/common/Billboards.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace App::Layer::Game::UI {
namespace {

void TakeCameraRotation(Node& node) {
  if (const Camera* camera = Camera::Main()) node.SetRotation(camera->GetNode().Rotation());
}

}  // namespace

void Billboard::OnUpdate() { TakeCameraRotation(GetNode()); }

void BillboardLateUpdate::OnLateUpdate() { TakeCameraRotation(GetNode()); }

void BillboardAxissY::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;

  Node& node = GetNode();
  const Vec3 toViewer = -camera->GetNode().Forward();
  const Vec2 level{Dot(node.Forward(), toViewer), Dot(node.Right(), toViewer)};
  // Seen from straight above, every heading is as good as another.
  constexpr float kShortestHeading = 0.001f;
  if (Length(level) <= kShortestHeading) return;
  // The angle is the turn still missing, not an absolute heading: a viewer exactly to the node's
  // right gives level (0, 1), hence 90 degrees.
  node.SetRotation(node.Rotation() * AngleAxis(std::atan2(level.y, level.x) * kRadToDeg, node.Up()));
}

}  // namespace App::Layer::Game::UI
