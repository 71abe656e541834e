#pragma once

#include <filesystem>
#include <vector>

namespace Engine::ScreenCapture {

// Writes the next frame that is drawn to a PNG file. A failure is logged.
void Request(std::filesystem::path file);
// For the renderer: the files asked for since the last call.
std::vector<std::filesystem::path> TakeRequests();

}  // namespace Engine::ScreenCapture
