#include "playtest/bot/Strokes.h"

#include "ui/battle/controls/DrawLine.h"

using namespace Engine;

namespace Strokes {
namespace {

// Corners, in half widths of the pad from its middle, where the fighter stands.
const std::vector<std::vector<Vec2>> kShapes = {
    {{-0.85f, 0.15f}, {0.85f, 0.15f}},                                             // staff
    {{-0.7f, -0.15f}, {-0.45f, 0.2f}, {0, 0.35f}, {0.45f, 0.2f}, {0.7f, -0.15f}},  // crescent
    {{-0.75f, -0.2f}, {-0.3f, 0.15f}, {0.3f, -0.15f}, {0.75f, 0.2f}},              // bolt
    {{-0.4f, 0.1f}, {0.55f, 0.1f}, {0.8f, 0}, {0.8f, -0.3f}},                      // scythe
};
// People draw weapons of many lengths: a long one reaches farther and lands harder criticals, a short one spins faster
// and tires its holder less when hit.
constexpr float kSmallestScale = 0.7f;
constexpr float kTravelPerFrame = 0.12f;

}  // namespace

std::vector<Vec2> AnyWeapon(const Node& drawLine, RandomStream& random) {
  const Node& area = drawLine.Get<App::Layer::Game::UI::DrawLine>()->Area().GetNode();
  const Vec2 topLeft{area.Require("lt").Position()}, bottomRight{area.Require("rb").Position()};
  const Vec2 middle = (topLeft + bottomRight) / 2.f;
  const float scale = (bottomRight.x - middle.x) * random.Range(kSmallestScale, 1.f);

  const std::vector<Vec2>& corners = kShapes[random.Range(0, static_cast<int>(kShapes.size()))];
  std::vector<Vec2> points{middle + corners.front() * scale};
  for (size_t i = 1; i < corners.size(); ++i) {
    const float frames = std::ceil(Length(corners[i] - corners[i - 1]) / kTravelPerFrame);
    for (int frame = 1; frame <= frames; ++frame) {
      points.push_back(middle + Lerp(corners[i - 1], corners[i], frame / frames) * scale);
    }
  }
  return points;
}

}  // namespace Strokes
