// How flat things (the UI toolkit's canvases) hand their triangles to the renderer.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

class Node;

// Unlit, blended triangles in painting order.
struct DrawList {
  struct Vertex {
    Vec3 position;  // world space, which for an overlay canvas is screen pixels
    Vec2 uv;
    Color color;  // straight alpha; multiplies the texture
  };
  // The next `indexCount` indices, drawn with one texture.
  struct Batch {
    const Texture* texture = nullptr;  // null is plain white
    std::optional<Rect> clip;          // screen pixels; overlay canvases only
    uint32_t indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

// One visible root canvas, ready to draw.
struct CanvasDrawing {
  enum class Space {
    Overlay,  // screen pixels; painted by `order`, over every camera of a lower depth (see Camera)
    World,    // placed in the scene; seen by the cameras whose mask holds the node's layer
  };

  Space space = Space::Overlay;
  const Node* node = nullptr;
  int order = 0;
  DrawList list;
};

}  // namespace Engine
