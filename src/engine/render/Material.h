#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

enum class Blend {
  Opaque,       // ignores alpha
  Transparent,  // painted from far to near, after everything opaque
  Additive,     // only brightens
};

// How a mesh's surface takes the light. Its colour comes from the vertices and the renderer.
struct Material {
  Blend blend = Blend::Opaque;
  float rim = 0.3f;     // the bright edge of curved surfaces
  float gloss = 0.15f;  // their highlight
  float glow = 0;       // 1 is unlit
  bool fog = true;
  bool doubleSided = false;
  // Tiled over the mesh's own x and z and laid over its upward faces. Translucent white or black suits any colour.
  Sprite pattern;
  float patternSize = 1;  // of one tile

  static Material Matte() { return {.rim = 0, .gloss = 0}; }
  static Material Glossy() { return {.rim = 0.4f, .gloss = 0.7f}; }
  static Material Unlit() { return {.rim = 0, .gloss = 0, .glow = 1}; }
  static Material Transparent() { return {.blend = Blend::Transparent, .rim = 0, .gloss = 0, .glow = 1}; }
  static Material Additive() { return {.blend = Blend::Additive, .rim = 0, .gloss = 0, .glow = 1}; }
  // A lit, see-through shell.
  static Material Glass() { return {.blend = Blend::Transparent, .rim = 0.9f, .gloss = 0.8f}; }

  bool operator==(const Material&) const = default;
};

}  // namespace Engine
