#pragma once

#include <algorithm>
#include <functional>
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
  // Answers for keys that are not listed: scenes are built before the tables that name the keys have loaded.
  std::function<Engine::Sprite(std::string_view key)> lookUp;

  // The first entry of that key, or an empty sprite.
  Engine::Sprite Get(std::string_view key) const {
    const auto found = std::ranges::find(data, key, &Data::key);
    if (found != data.end()) return found->sp;
    return lookUp ? lookUp(key) : Engine::Sprite();
  }
};

}  // namespace App
