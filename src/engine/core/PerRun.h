// State that would otherwise be global. It belongs to the Runtime, so a process can start the game many times.
#pragma once

#include <memory>

namespace Engine {

namespace Detail {
// Keeps `state` until the current Runtime ends, then empties `slot`.
void AdoptPerRun(std::shared_ptr<void> state, void*& slot);
}  // namespace Detail

// The run's one T, default-constructed at first use. The scenes are destroyed first, then these, newest first.
template <class T>
T& PerRun() {
  static void* slot = nullptr;
  if (!slot) Detail::AdoptPerRun(std::make_shared<T>(), slot);
  return *static_cast<T*>(slot);
}

}  // namespace Engine
