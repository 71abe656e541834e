#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/render/gl/Mirror.h"
#include "engine/render/gl/Surface.h"

namespace Engine::Gl {

// Keeps the driver's side of every Texture up to date. Uploading takes the pixels out of main memory, so a texture
// belongs to the first store that binds it.
class TextureStore {
 public:
  enum class Use { Picture, Tiles };

  void Bind(const Texture& texture, Use use);
  // Where a camera draws a render target.
  const Surface& SurfaceOf(const Texture& target);
  void DropOrphans() { _copies.DropOrphans(); }

 private:
  struct Copy {
    explicit Copy(const Texture&) {}

    TextureObject pixels;
    bool allocated = false;
    std::optional<Use> use;
    std::optional<Surface> surface;  // of a render target that has been drawn
  };

  Mirror<Texture, Copy> _copies;
};

}  // namespace Engine::Gl
