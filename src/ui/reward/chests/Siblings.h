#pragma once

#include <string>
#include <string_view>

#include "foundation/Prelude.h"

namespace App::Layer::Game {

// The objects of a list are called "Cell", "Cell (1)", "Cell (2)" and so on.
inline std::string SiblingName(std::string_view first, int index) {
  return index == 0 ? std::string(first) : fmt::format("{} ({})", first, index);
}

}  // namespace App::Layer::Game
