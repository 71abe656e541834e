#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

// A picture, held in main memory only until the renderer has uploaded it: from then on the driver keeps the one copy.
// Without a renderer, as in headless runs, the pixels stay here.
class Texture : public Trackable {
 public:
  // Pixels written into part of a texture, rows top first and tightly packed.
  struct Patch {
    glm::ivec2 corner;  // top-left
    glm::ivec2 size;
    std::vector<uint8_t> pixels;
  };
  // What the renderer has not uploaded yet.
  struct Upload {
    std::vector<uint8_t> whole;  // the entire picture, if it has not been uploaded before
    std::vector<Patch> patches;  // later changes, in order
  };

  // Transparent. A camera's render target keeps no pixels here.
  Texture(int width, int height, bool isRenderTarget = false)
      : _width(width), _height(height), _isRenderTarget(isRenderTarget) {
    if (!isRenderTarget) _pending.whole.resize(static_cast<size_t>(width) * height * 4);
  }

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool IsRenderTarget() const { return _isRenderTarget; }
  // RGBA bytes with premultiplied alpha, top row first: texture coordinate (0, 0) is the top-left corner. Empty once
  // uploaded; use Write to change a texture that may have been drawn.
  std::vector<uint8_t>& Pixels() { return _pending.whole; }
  const std::vector<uint8_t>& Pixels() const { return _pending.whole; }

  // Copies `patch` into the pixels while they are here, or keeps it for the renderer to upload.
  void Write(Patch patch);

  bool HasUpload() const { return !_pending.whole.empty() || !_pending.patches.empty(); }
  // For the renderer, which then owns these pixels: main memory keeps none of them.
  Upload TakeUpload() const { return std::exchange(_pending, {}); }

 private:
  int _width;
  int _height;
  bool _isRenderTarget;
  // Taking them for upload leaves the picture as it was, so that a renderer may do it through a const reference.
  mutable Upload _pending;
};

}  // namespace Engine
