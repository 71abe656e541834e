#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tinted.h"

namespace Engine {

// An unlit picture in the scene, centred on its node's x-y plane. It reads the right way round from -z.
class SpriteRenderer : public Listed<SpriteRenderer>, public Tinted {
 public:
  Sprite sprite;
  Vec2 size{1, 1};          // the box that the picture is fitted into, keeping its shape
  bool faceCamera = false;  // of the node's rotation, only its local roll is kept
  bool additive = false;
  bool onTop = false;  // not hidden by what stands before it
  int order = 0;       // among see-through things, a higher one is painted later whatever its distance

  SpriteRenderer& Set(Sprite newSprite, Vec2 newSize = {1, 1}, Color newColor = kWhite) {
    sprite = std::move(newSprite);
    size = newSize;
    color = newColor;
    return *this;
  }

  auto Authored() { return std::tie(sprite, size, color, faceCamera, additive, onTop, order); }
};

}  // namespace Engine
