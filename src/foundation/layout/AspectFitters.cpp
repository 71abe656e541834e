/*
 * Recomputes scales or minimum sizes from the current rect, so that elements follow an aspect
 * ratio or the shape of the screen. The components work from their update calls and do nothing
 * while the screen has no size. Two of them write the node's scale, while
 * AspectLayoutElementController writes to a layout element and leaves the sizing to the layout.
 */
#include "foundation/layout/AspectFitters.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace App {
namespace {

float RatioOrZero(float dividend, float divisor) { return divisor == 0 ? 0 : dividend / divisor; }

// Compares the squared distance, so a difference below about 0.00001 units counts as none.
bool Differs(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) >= 1e-10f; }

// A minimised window has none, and a fit to it would leave scales of zero or not-a-number behind.
bool ScreenHasSize() { return Screen::Width() > 0 && Screen::Height() > 0; }

}  // namespace

void AspectFitterScale::RequestUpdate() {
  if (!ScreenHasSize()) return;
  Node& node = GetNode();
  const Vec2 size = RectTransform::Of(node).Size();
  const Vec3 scale = node.LocalScale();
  if (aspect_mode == AspectMode::WidthControlsHeight) {
    node.SetLocalScale({scale.y, RatioOrZero(RatioOrZero(size.x, aspect), size.y), scale.z});
  } else if (aspect_mode == AspectMode::HeightControlsWidth) {
    // With a y scale of 1, a 200 by 100 rect and an aspect of 1 give an x scale of 0.5.
    node.SetLocalScale({RatioOrZero(size.y * aspect, size.x), scale.y, scale.z});
  } else if (aspect_mode != AspectMode::None) {
    FitToParent(size);
  }
}

// For a 200 by 100 rect with aspect 1 in a parent of 300 by 400, the wanted width is 100 and the
// ratios are 3 and 4. FitInParent takes 3 and scales by 1.5 and 3 to 300 by 300; EnvelopeParent
// takes 4 and reaches 400 by 400.
void AspectFitterScale::FitToParent(Vec2 size) {
  Node& node = GetNode();
  const RectTransform* parent = RectTransform::Of(node).Parent();
  if (!parent) return;
  const float wantedWidth = size.y * aspect;
  const float byWidth = RatioOrZero(parent->Size().x, wantedWidth);
  const float byHeight = RatioOrZero(parent->Size().y, size.y);
  const float fit = aspect_mode == AspectMode::FitInParent ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
  node.SetLocalScale({RatioOrZero(wantedWidth, size.x) * fit, fit, node.LocalScale().z});
}

void AspectLayoutElementController::RequestUpdate() {
  auto* element = GetNode().Get<LayoutElement>();
  const auto* rect = GetNode().Get<RectTransform>();
  // A new aspect or mode alone has no effect until the rect's size changes.
  if (!element || !rect || !ScreenHasSize() || !Differs(rect->Size(), _cacheSize)) return;
  _cacheSize = rect->Size();
  if (aspect_mode == AspectMode::WidthControlsHeight) element->minHeight = RatioOrZero(_cacheSize.x, aspect);
  if (aspect_mode == AspectMode::HeightControlsWidth) element->minWidth = _cacheSize.y * aspect;
}

void Lib::SimpleInnerAreaFixedSize::OnLateUpdate() {
  constexpr float kReferenceAspect = 9.f / 16;
  if (!ScreenHasSize()) return;
  // A 1080 by 2400 screen has an aspect of 0.45, which gives 1.25; a rect 800 high then gets an
  // offset of -200.
  const float scale = kReferenceAspect / (Screen::Size().x / Screen::Size().y);
  GetNode().SetLocalScale({scale, scale, 1});

  RectTransform& rect = RectTransform::Of(GetNode());
  const Vec2 offset{0, rect.Size().y - scale * rect.Size().y};
  if (s_size) s_size->text = fmt::format("{}, {}", scale, offset.y);
  if (Differs(rect.SizeDelta(), offset)) rect.SetSizeDelta(offset);
}

}  // namespace App
