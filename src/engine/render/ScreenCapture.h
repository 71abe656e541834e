#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine::ScreenCapture {

struct Order {
  std::filesystem::path file;
  Callback<void(std::string_view error)> onFailure;
};

// Writes the next frame that is drawn to a PNG file. A failure goes to `onFailure`, or without one to the log.
void Request(std::filesystem::path file, Callback<void(std::string_view error)> onFailure = {});
bool IsPending();

// For the renderer: what was asked for since the last call.
std::vector<Order> TakeRequests();

}  // namespace Engine::ScreenCapture
