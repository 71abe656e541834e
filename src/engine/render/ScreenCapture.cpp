#include "engine/render/ScreenCapture.h"

#include <utility>

#include "engine/core/PerRun.h"

namespace Engine::ScreenCapture {
namespace {

struct Requests {
  std::vector<std::filesystem::path> files;
};

}  // namespace

void Request(std::filesystem::path file) { PerRun<Requests>().files.push_back(std::move(file)); }

std::vector<std::filesystem::path> TakeRequests() { return std::exchange(PerRun<Requests>().files, {}); }

}  // namespace Engine::ScreenCapture
