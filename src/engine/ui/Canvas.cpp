/*
 * Keeps an overlay canvas fitted to the screen: the node's scale turns canvas units into pixels,
 * and its rectangle is resized so that it covers the whole screen at that scale.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/detail/Shown.h"

namespace Engine {

Canvas& Canvas::SetOverlay(Vec2 referenceSize, int order) {
  _isOverlay = true;
  _referenceSize = referenceSize;
  _order = order;
  RectTransform::Of(GetNode()).SetSize(referenceSize);
  FitToScreen();
  return *this;
}

Canvas& Canvas::SetWorldSpace(int order) {
  _isOverlay = false;
  _order = order;
  RectTransform::Of(GetNode());
  return *this;
}

float Canvas::ScaleFactor() const {
  if (!_isOverlay) return 1;
  const Vec2 ratio = Screen::Size() / _referenceSize;
  // The tighter axis decides. A reference of 1080 x 1920 on a 1080 x 2400 screen gives ratios 1
  // and 1.25, so the scale is 1 and the rectangle becomes 1080 x 2400.
  return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
  const float scale = ScaleFactor();
  // A scale of zero, as from a screen without size, would be divided by below.
  if (!_isOverlay || scale <= 0) return;

  Node& node = GetNode();
  RectTransform& rect = RectTransform::Of(node);
  if (const Vec2 size = Screen::Size() / scale; rect.Size() != size) rect.SetSize(size);

  // Whatever its parents do, the canvas stays on the screen.
  const Vec3 outerScale = node.Parent() ? node.Parent()->WorldScale() : kOne;
  // No local scale can undo a parent that is scaled to zero.
  if (outerScale.x * outerScale.y * outerScale.z == 0) return;
  if (const Vec3 local = scale / outerScale; node.LocalScale() != local) node.SetLocalScale(local);
  if (node.Rotation() != Quat{}) node.SetRotation(Quat{});
  if (const Vec3 center{Screen::Size() / 2.f, 0}; node.Position() != center) node.SetPosition(center);
}

void Canvas::OnEnable() {
  Shown<Canvas>::Add(*this);
  FitToScreen();
}

void Canvas::OnDisable() { Shown<Canvas>::Remove(*this); }

}  // namespace Engine
