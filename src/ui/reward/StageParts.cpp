/*
 * Holds the slow backdrop turn and the camera fitting that stages use.
 */
#include "ui/reward/StageParts.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace App::Layer::Game {

void TurnBackdrop(Node& rays) {
  constexpr float kDegreesPerStep = 0.1f;
  // Normalised at each step, or rounding errors would build up over many small turns.
  rays.SetLocalRotation(glm::normalize(rays.LocalRotation() * Euler(0, 0, kDegreesPerStep)));
}

void CanvasMatchedCamera::OnLateUpdate() {
  Camera* camera = GetNode().Get<Camera>();
  const Vec2 pixels = camera->PixelSize();
  // The orthographic size is half the visible height. A 10 by 20 view on 1000 by 3000 pixels gives
  // max(20, 30) / 2 = 15, so the full width still fits. The check avoids dividing by a zero width.
  if (pixels.x > 0) camera->orthographicSize = std::max(viewSize.y, viewSize.x * pixels.y / pixels.x) / 2;
}

}  // namespace App::Layer::Game
