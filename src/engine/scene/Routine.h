#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

struct NextFrame {};
struct WaitSeconds {
  float seconds = 0;
};

// A function that runs a step at a time. It may `co_yield` NextFrame{}, WaitSeconds{s} or another Routine, which then
// runs to its end first. Hand it to Component::StartRoutine or step it yourself. Take parameters by value.
class Routine {
 public:
  struct promise_type {
    float waitSeconds = 0;
    std::unique_ptr<Routine> nested;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(NextFrame) { return {}; }
    std::suspend_always yield_value(WaitSeconds wait) {
      waitSeconds = wait.seconds;
      return {};
    }
    std::suspend_always yield_value(Routine routine) {
      nested = std::make_unique<Routine>(std::move(routine));
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  // Runs to the next yield, however long the last one asked to wait. False once the routine has ended.
  bool Step();
  // What the latest yield asked for; 0 means the next frame.
  float RequestedWait() const;

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

}  // namespace Engine
