#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

// A picture for UI images, 3D sprites and particles. Cheap to copy; a default one is empty. The file is read only
// when its size or pixels are first needed.
class Sprite {
 public:
  // Where the pixels are: a texture, perhaps shared with other sprites, and the coordinates within it.
  struct Region {
    const Texture* texture = nullptr;
    Vec2 uvTopLeft{0, 0};
    Vec2 uvBottomRight{1, 1};
  };

  Sprite() = default;
  // Shows a whole texture, such as a camera's render target.
  explicit Sprite(std::shared_ptr<Texture> texture);
  // assets/sprites/<name>.svg or .png. Throws a FatalError when there is neither.
  static Sprite Load(std::string_view name);
  static bool Exists(std::string_view name);

  explicit operator bool() const { return _source != nullptr; }
  bool operator==(const Sprite&) const = default;
  const std::string& Name() const;
  // In the file's own units: an SVG's width and height, a PNG's pixels.
  Vec2 Size() const;
  // Pixels that suit being shown with `pixelsPerUnit` screen pixels to each of those units.
  Region GetRegion(float pixelsPerUnit = 1) const;
  // The picture on a texture of its own, to be repeated.
  const Texture* TilingTexture() const;

 private:
  struct Source;
  std::shared_ptr<Source> _source;
};

}  // namespace Engine
