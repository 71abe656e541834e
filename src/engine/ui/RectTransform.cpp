/*
 * Turns anchors, pivot and size delta into a node position and a rectangle, and maps screen points
 * into it. Setters change their input and call Resolve, which recomputes the cached span, origin
 * and size, moves the node and passes a changed rectangle on to the children. The anchored
 * position is read before the origin changes, so it survives the new layout.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// The node's world matrix as far as a flat screen can tell.
glm::mat2 FlatBasis(const Node& node) { return {Vec2{node.WorldMatrix()[0]}, Vec2{node.WorldMatrix()[1]}}; }

// A basis scaled to nothing or seen edge-on has no usable inverse.
bool IsCollapsed(const glm::mat2& basis) { return std::abs(glm::determinant(basis)) < 1e-10f; }

}  // namespace

RectTransform& RectTransform::Of(Node& node) {
  RectTransform* existing = node.Get<RectTransform>();
  return existing ? *existing : node.Add<RectTransform>();
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Resolve(AnchoredPosition(), LocalRect());
  return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
  // Taken before the pivot changes, since LocalRect depends on it and Resolve compares the two.
  const Rect oldRect = LocalRect();
  _pivot = pivot;
  Resolve(AnchoredPosition(), oldRect);
  return *this;
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 position{GetNode().LocalPosition()};
  // An unmoved node returns the stored value, free of rounding. If something else moved the node,
  // the position is worked out from where it is now.
  return position == _placedAt ? _anchored : position - _origin;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  _anchored = position;
  _placedAt = _origin + position;
  const Vec3 old = GetNode().LocalPosition();
  // Only x and y belong to the layout; the node keeps its depth.
  if (Vec2{old} != _placedAt) GetNode().SetLocalPosition({_placedAt, old.z});
  return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
  _sizeDelta = delta;
  Resolve(AnchoredPosition(), LocalRect());
  return *this;
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  _sizeDelta = max - min;
  // With stretched anchors and a centered pivot, offsets of 10 and -10 give a size delta of -20
  // and an anchored position of 10 - 20 * 0.5 = 0.
  Resolve(min + _sizeDelta * _pivot, LocalRect());
  return *this;
}

RectTransform* RectTransform::Parent() const {
  const Node* parent = GetNode().Parent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

Rect RectTransform::ScreenRect() const {
  const Rect local = LocalRect();
  Vec2 min{std::numeric_limits<float>::max()};
  Vec2 max = -min;
  // All four corners are needed, because rotation can make any of them the outermost.
  for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec2 point{GetNode().TransformPoint({local.Min() + corner * local.Size(), 0})};
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  const glm::mat2 basis = FlatBasis(GetNode());
  if (IsCollapsed(basis)) return {0, 0};
  return glm::inverse(basis) * (screenPoint - Vec2{GetNode().Position()});
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  return !IsCollapsed(FlatBasis(GetNode())) && LocalRect().Contains(ScreenToLocal(screenPoint));
}

// The children may have been laid out against no rectangle at all, if this one has only just been added.
void RectTransform::OnParentChanged() { Resolve(AnchoredPosition(), Rect{}); }

void RectTransform::Resolve(Vec2 anchored, Rect oldRect) {
  const RectTransform* parent = Parent();
  const Rect outer = parent ? parent->LocalRect() : Rect{};
  _span = (_anchorMax - _anchorMin) * outer.Size();
  // In a parent 400 wide with a centered pivot, anchors at 0.25 and 0.75 span 200. A centered
  // pivot then has its origin at -200 + 100 + 100 = 0, and a size delta of -20 leaves a width of
  // 180.
  _origin = outer.Min() + _anchorMin * outer.Size() + _span * _pivot;
  _size = _span + _sizeDelta;
  SetAnchoredPosition(anchored);
  // Children are laid out against the local rectangle alone, so when just the position changed
  // they simply move along with the node.
  if (LocalRect() == oldRect) return;

  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    if (auto* child = GetNode().Child(i).Get<RectTransform>()) {
      child->Resolve(child->AnchoredPosition(), child->LocalRect());
    }
  }
}

}  // namespace Engine
