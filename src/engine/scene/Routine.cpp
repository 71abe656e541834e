/*
 * Advances a coroutine to its next yield. A nested routine runs to its end first, and the loop
 * lets it take its first step in the call that yielded it.
 */
#include "engine/scene/Routine.h"

namespace Engine {

bool Routine::Step() {
  while (_handle && !_handle.done()) {
    promise_type& state = _handle.promise();
    if (state.nested && state.nested->Step()) return true;
    state.nested.reset();
    state.waitSeconds = 0;
    _handle.resume();
    // Taken out of the promise and thrown to the caller of Step.
    if (state.error) std::rethrow_exception(std::exchange(state.error, nullptr));
    if (!state.nested) return !_handle.done();
  }
  return false;
}

float Routine::RequestedWait() const {
  if (!_handle) return 0;
  const promise_type& state = _handle.promise();
  return state.nested ? state.nested->RequestedWait() : state.waitSeconds;
}

}  // namespace Engine
