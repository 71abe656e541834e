/*
 * Measures the drawing rectangle from its two corner nodes, converts screen points into its space,
 * and picks the hint's text.
 */
#include "ui/battle/controls/DrawArea.h"

#include <cmath>

namespace App::Layer::Game::UI {

float DrawArea::GetWidtthScale() const {
  return std::abs(rb.Require(this).Position().x - lt.Require(this).Position().x);
}

Vec3 DrawArea::ConvertPosition(Vec3 pos) const {
  const Vec3 topLeft = lt.Require(this).Position();
  const Vec3 span = rb.Require(this).Position() - topLeft;
  // A rectangle without width would divide by zero, so the middle is returned.
  if (span.x == 0) return {0.5f, 0.5f, 0};

  const Vec3 offset = pos - topLeft;
  const float downwards = span.y > 0 ? 1.f : -1.f;
  // With corners (100, 300) and (500, 100), the point (200, 150) gives x = 100 / 400 = 0.25 and y
  // = 0.5 + 50 / 400 = 0.625.
  return {offset.x / span.x, 0.5f + downwards * (offset.y - span.y / 2) / std::abs(span.x), 0};
}

void DrawArea::Tutorial(bool b, int count, std::optional<eTutorialDrawTextId> overrideTutorialDrawTextId) {
  Node* hint = tutorial.Get(this);
  if (!hint) return;
  hint->SetActive(b);

  using enum eTutorialDrawTextId;
  // Exactly one text is chosen: count 0 gives DrawALine, any other DrawAnyTime; ReDraw needs the
  // override.
  const eTutorialDrawTextId text = overrideTutorialDrawTextId.value_or(count == 0 ? DrawALine : DrawAnyTime);
  tutorial_text1.Require(this).SetActive(text == DrawALine);
  tutorial_text2.Require(this).SetActive(text == DrawAnyTime);
  tutorial_text3.Require(this).SetActive(text == ReDraw);
}

}  // namespace App::Layer::Game::UI
