#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// Pixels read back from a drawn frame.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // straight alpha, top row first

  // From the bottom-left, like every screen position.
  Color At(int x, int y) const;
  // Makes the folder if need be. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace Engine
