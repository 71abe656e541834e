#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Node.h"

namespace Engine {

// Gives a node a rectangle that hangs from its parent's. The node's local position is the rectangle's pivot, so moving
// the node by any means moves the anchored position too. Every change takes effect at once, shown or hidden.
// A new one is 100 x 100 in the middle of its parent; a clone or a re-parented one keeps its anchored position.
class RectTransform final : public Component {
 public:
  // The node's rect transform, added if it has none.
  static RectTransform& Of(Node& node);

  // Shares of the parent's rectangle, (0, 0) at its bottom-left. Changing them keeps the anchored position.
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetAnchor(Vec2 point) { return SetAnchors(point, point); }

  Vec2 Pivot() const { return _pivot; }
  RectTransform& SetPivot(Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  RectTransform& SetAnchoredPosition(Vec2 position);
  RectTransform& SetAnchoredX(float x) { return SetAnchoredPosition({x, AnchoredPosition().y}); }
  RectTransform& SetAnchoredY(float y) { return SetAnchoredPosition({AnchoredPosition().x, y}); }

  // How much larger the rectangle is than the span of its anchors: simply its size when they coincide.
  Vec2 SizeDelta() const { return _sizeDelta; }
  RectTransform& SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return _size; }
  RectTransform& SetSize(Vec2 size) { return SetSizeDelta(size - _span); }

  // Places both corners by their offsets from the matching anchors.
  RectTransform& SetOffsets(Vec2 min, Vec2 max);
  // Covers the parent exactly.
  RectTransform& Stretch() { return SetAnchors({0, 0}, {1, 1}).SetOffsets({0, 0}, {0, 0}); }

  // In the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
  // Null when the parent is a plain node, which counts as a rectangle of no size.
  RectTransform* Parent() const;

  // These three are for overlay canvases, where world space is screen pixels.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  auto Authored() {
    return std::tie(_anchorMin, _anchorMax, _pivot, _sizeDelta, _anchored, _placedAt, _origin, _span, _size);
  }

 private:
  void OnParentChanged() override;
  void Resolve(Vec2 anchored, Rect oldRect);

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{100};
  Vec2 _anchored{0};  // holds for as long as the node stays at _placedAt
  Vec2 _placedAt{0};
  Vec2 _origin{0};  // where anchored position zero lies in the parent's space
  Vec2 _span{0};    // between the anchors
  Vec2 _size{100};
};

}  // namespace Engine
