#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// Packs small pictures onto shared pages, so that a screenful of them is drawn with few changes of texture.
class SpriteAtlas {
 public:
  struct Entry {
    std::shared_ptr<Texture> page;
    Sprite::Region region;
  };

  // A large picture, or one that a renderer already holds, becomes a page of its own.
  Entry Add(std::shared_ptr<Texture> picture);

 private:
  // A row of pictures of about the same height.
  struct Shelf {
    std::shared_ptr<Texture> page;
    int top = 0;
    int height = 0;
    int used = 0;
  };

  Shelf& ShelfFor(int width, int height);

  std::vector<Shelf> _shelves;
};

}  // namespace Engine
