// The log, on standard error. An error means that something is broken: the whole-game tests fail on one.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Logs it as an error. A FatalError also ends the run.
void Report(const std::exception& error);

// Runs a callback on the engine's behalf: an exception that leaves it is logged and goes no further.
template <class F>
void Guarded(F&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Report(error);
  }
}

// While one exists it receives every line, and only warnings and errors still reach standard error.
class Listener {
 public:
  explicit Listener(std::function<void(Level, std::string_view)> onLine);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  friend void Write(Level, std::string_view);

  std::function<void(Level, std::string_view)> _onLine;
};

}  // namespace Engine::Log
