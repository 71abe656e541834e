// Callbacks that may be replaced, cleared or destroyed from inside themselves.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class Signature>
class Callback;

// One optional function, invoked from a copy. Calling an empty one does nothing and gives a default value.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  // The constraint leaves copies and moves to the members that the compiler writes.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_r_v<Result, F&, Args...>)
      Callback(F&& function)  // NOLINT(bugprone-forwarding-reference-overload)
      : _function(std::forward<F>(function)) {}

  explicit operator bool() const { return static_cast<bool>(_function); }
  Result operator()(Args... args) const {
    if (!_function) return Result();
    auto running = _function;
    return running(std::forward<Args>(args)...);
  }

 private:
  std::function<Result(Args...)> _function;
};

using Action = Callback<void()>;

// Any number of listeners, told in the order they were added. Changes made meanwhile count from the next raise.
template <class... Args>
class Event {
 public:
  void Add(Callback<void(Args...)> listener) { _listeners.push_back(std::move(listener)); }
  void Clear() { _listeners.clear(); }
  void operator()(Args... args) const {
    for (const auto& listener : std::vector(_listeners)) listener(args...);
  }

 private:
  std::vector<Callback<void(Args...)>> _listeners;
};

}  // namespace Engine
