/*
 * Runs the engine frame by frame for a test and collects the errors it logs. The listener is set
 * up before the first runtime starts and outlasts the last one, so errors from startup and
 * shutdown count too.
 */
#include "support/TestRun.h"

#include <cmath>

using namespace Engine;

TestRun::TestRun()
    : _listener([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) _errors.emplace_back(line);
      }) {
  Restart();
}

TestRun::~TestRun() {
  // Ended before the check, so that shutdown errors are in the list.
  _runtime.reset();
  EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged";
}

void TestRun::RunFrames(int count) {
  for (int i = 0; i < count; ++i) _runtime->RunFrame();
}

void TestRun::RunSeconds(float seconds) {
  // Rounds, since a product just below a whole number would otherwise lose a frame.
  RunFrames(static_cast<int>(std::lround(seconds * Runtime::kFramesPerSecond)));
}

void TestRun::Restart(uint64_t seed) {
  RuntimeOptions options{.seed = seed};
  options.SetHome(Home());
  // Destroys the old runtime before constructing the new one.
  _runtime.emplace(options);
}

std::vector<std::string> TestRun::TakeErrors() { return std::exchange(_errors, {}); }

namespace glm {
void PrintTo(const vec2& v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }
void PrintTo(const vec3& v, std::ostream* out) { *out << fmt::format("({}, {}, {})", v.x, v.y, v.z); }
}  // namespace glm
