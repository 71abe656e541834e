/*
 * Queues screenshot orders in one PerRun list until the renderer takes them.
 */
#include "engine/render/ScreenCapture.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Engine::ScreenCapture {

void Request(std::filesystem::path file, Callback<void(std::string_view)> onFailure) {
  // A queued order thus has a callback to call, whether or not the caller gave one.
  if (!onFailure) onFailure = [](std::string_view error) { Log::Error("{}", error); };
  PerRun<std::vector<Order>>().push_back({std::move(file), std::move(onFailure)});
}

bool IsPending() { return !PerRun<std::vector<Order>>().empty(); }

// Leaves an empty list behind, so an order is handed over once.
std::vector<Order> TakeRequests() { return std::exchange(PerRun<std::vector<Order>>(), {}); }

}  // namespace Engine::ScreenCapture
