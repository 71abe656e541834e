#pragma once

#include <array>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/ui/detail/CanvasWalk.h"

namespace Engine {

// Takes a graphic's shapes in its node's own space and appends them to a draw list, merging batches where it can.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  Painter(DrawList& list, const Canvas& canvas, const Node& node, const Inherited& inherited)
      : _list(list), _canvas(canvas), _toWorld(node.WorldMatrix()), _inherited(inherited) {}

  // A convex polygon, or any other that can be seen whole from its first corner.
  void Fan(const Texture* texture, std::span<const Corner> corners);

  // About how many screen pixels one local unit covers. On an overlay it moves in a few coarse steps as the node's
  // scale is animated.
  float PixelsPerUnit() const;

 private:
  DrawList& _list;
  const Canvas& _canvas;
  const Mat4& _toWorld;
  const Inherited& _inherited;
};

}  // namespace Engine
