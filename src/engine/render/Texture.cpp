/*
 * Applies a change to part of a texture, either in memory or as work for the renderer.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {

void Texture::Write(Patch patch) {
  // Without pixels here, patches queue in order until TakeUpload.
  if (_pending.whole.empty()) {
    _pending.patches.push_back(std::move(patch));
    return;
  }
  const size_t rowBytes = static_cast<size_t>(patch.size.x) * 4;
  for (int y = 0; y < patch.size.y; ++y) {
    std::copy_n(&patch.pixels[y * rowBytes], rowBytes,
                &_pending.whole[(static_cast<size_t>(patch.corner.y + y) * _width + patch.corner.x) * 4]);
  }
}

}  // namespace Engine
