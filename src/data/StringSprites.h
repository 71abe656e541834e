#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace App {

// Pictures by key, authored on the screens that show skins, prizes, bosses, cups and areas.
struct StringSprites {
  struct Data {
    std::string key;
    Engine::Sprite sp;
  };

  std::vector<Data> data;

  // The first entry of that key, or an empty sprite.
  Engine::Sprite Get(std::string_view key) const {
    const auto found = std::ranges::find(data, key, &Data::key);
    return found == data.end() ? Engine::Sprite() : found->sp;
  }
};

}  // namespace App
