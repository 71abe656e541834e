#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

// A picture in main memory. The renderer uploads it at first use and again after MarkChanged.
class Texture : public Trackable {
 public:
  // Transparent. A camera's render target keeps no pixels here.
  Texture(int width, int height, bool isRenderTarget = false)
      : _width(width), _height(height), _isRenderTarget(isRenderTarget) {
    if (!isRenderTarget) _pixels.resize(static_cast<size_t>(width) * height * 4);
  }

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool IsRenderTarget() const { return _isRenderTarget; }
  // RGBA bytes with premultiplied alpha, top row first: texture coordinate (0, 0) is the top-left corner.
  std::vector<uint8_t>& Pixels() { return _pixels; }
  const std::vector<uint8_t>& Pixels() const { return _pixels; }

  void MarkChanged() { ++_version; }
  int Version() const { return _version; }

 private:
  int _width;
  int _height;
  bool _isRenderTarget;
  int _version = 0;
  std::vector<uint8_t> _pixels;
};

}  // namespace Engine
