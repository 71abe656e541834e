/*
 * Fits the kit's screens to the display by checking its size every frame.
 */
#include "kit/common/Fitters.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace App::VeskCollecting::Common {

void VeskCollecting_SimpeSafeArea::OnUpdate() {
  // The stored size starts at zero, so the first frame with a real screen sets the anchors.
  if (std::exchange(_lastScreenSize, Screen::Size()) == Screen::Size()) return;
  RectTransform::Of(GetNode()).SetAnchors({0, 0}, {1, 1});
}

void VeskCollecting_SimpleInnerArea::OnLateUpdate() {
  constexpr float kWidestAspect = 9.f / 16;
  constexpr float kSettled = 0.00001f;
  if (Screen::Height() <= 0) return;

  const float aspect = Screen::Size().x / Screen::Size().y;
  // A 3:4 screen has aspect 0.75, giving a scale of 0.5625 / 0.75 = 0.75.
  const float scale = aspect > kWidestAspect ? kWidestAspect / aspect : 1;
  GetNode().SetLocalScale({scale, scale, 1});
  RectTransform& rect = RectTransform::Of(GetNode());
  // Uses the already grown height, so it converges: for a parent 900 tall at scale 0.75, growth
  // nears 300, and 1200 * 0.75 = 900.
  const Vec2 growth{0, rect.Size().y * (1 - scale)};
  if (Length(rect.SizeDelta() - growth) >= kSettled) rect.SetSizeDelta(growth);
}

}  // namespace App::VeskCollecting::Common
