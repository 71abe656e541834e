#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "support/TempFolder.h"

// The fixture that the tests share: a run on the virtual clock with a temporary home folder and no window.
// A test fails if it leaves an error in the log that it has not taken.
class TestRun : public testing::Test {
 protected:
  TestRun();
  ~TestRun() override;

  // A live, empty node to build under.
  Engine::Node& Root() { return Engine::Scenes::Persistent(); }
  void RunFrames(int count);
  void RunSeconds(float seconds);
  // Ends the run and starts another over the same home folder.
  void Restart(uint64_t seed = 1);
  std::vector<std::string> TakeErrors();
  const std::filesystem::path& Home() const { return _home.Path(); }

 private:
  TempFolder _home;
  std::vector<std::string> _errors;
  Engine::Log::Listener _listener;
  std::optional<Engine::Runtime> _runtime;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, decltype(+arg)(expected)) <= tolerance; }

namespace glm {
void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);
}  // namespace glm
