/*
 * Hands each log line to the registered listeners, then decides whether it also goes to standard
 * error. Report builds on Write and asks the Runtime to end the run on a FatalError.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/scene/Runtime.h"

namespace Engine::Log {
namespace {

std::vector<Listener*>& Listeners() {
  static std::vector<Listener*> listeners;
  return listeners;
}

spdlog::logger& Console() {
  static spdlog::logger console("inkwhirl", std::make_shared<spdlog::sinks::stderr_sink_st>());
  return console;
}

}  // namespace

void Write(Level level, std::string_view line) {
  // The callbacks must not create or destroy a Listener, since that would change the vector during
  // this loop.
  for (Listener* listener : Listeners()) listener->_onLine(level, line);
  if (level == Level::Error) {
    Console().error(line);
  } else if (level == Level::Warning) {
    Console().warn(line);
  } else if (Listeners().empty()) {
    Console().info(line);
  }
}

void Report(const std::exception& error) {
  // Any other exception is logged each time and does not end the run.
  if (!dynamic_cast<const FatalError*>(&error)) return Write(Level::Error, error.what());
  // The frame still runs to its end, and would bury the cause under its repeats and consequences.
  if (Runtime::Current().ExitStatus() == EXIT_FAILURE) return;
  Write(Level::Error, error.what());
  Runtime::Current().RequestExit(EXIT_FAILURE);
}

Listener::Listener(std::function<void(Level, std::string_view)> onLine) : _onLine(std::move(onLine)) {
  // The list holds this object's address, so a Listener has to stay where it was built until its
  // destructor removes it.
  Listeners().push_back(this);
}

Listener::~Listener() { std::erase(Listeners(), this); }

}  // namespace Engine::Log
