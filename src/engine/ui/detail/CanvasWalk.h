// The one walk over a canvas that painting and hit testing share, so that they always agree.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/Canvas.h"

namespace Engine {

// What a node has from the groups and masks on and above it.
struct Inherited {
  float alpha = 1;
  bool takesHits = true;
  std::optional<Rect> clip;
};

// Answers whether to go on into the node's children. `rect` is null on a plain node.
using CanvasVisitor = std::function<bool(Node& node, const RectTransform* rect, const Inherited& inherited)>;

// Visits the active nodes in painting order, leaving out nested canvases.
void WalkCanvas(const Canvas& canvas, const CanvasVisitor& visit);

// The canvases that are showing, in painting order.
std::vector<Ref<Canvas>> CanvasesInOrder();

}  // namespace Engine
