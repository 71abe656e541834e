/*
 * Checks what reaches the device when a vibration is asked for. A recording vibrator is handed to
 * the services, then the wrapper is initialised, caches its effects and is asked for two types, so
 * a test starts with those requests already made. Created effects and plays are kept as text in
 * separate lists, which tells reuse from creation.
 */
#include <fmt/ranges.h>

#include "foundation/vibration/VibrateWrap.h"
#include "foundation/vibration/VibrationHelper.h"
#include "services/Services.h"
#include "support/TestRun.h"

namespace App {
namespace {

using namespace testing;
using enum VibrateWrap::eVibrateType;

struct RecordingVibrator : Services::IVibrator {
  bool IsPresent() const override { return isPresent; }
  int ApiLevel() const override { return apiLevel; }
  Effect CreateOneShot(int64_t ms, int amplitude) override { return Create(fmt::format("{} at {}", ms, amplitude)); }
  Effect CreateWaveform(std::span<const int64_t> timings, std::span<const int> amplitudes) override {
    return Create(fmt::format("{} at {}", timings, amplitudes));
  }
  void Play(Effect effect) override { played.push_back(effects.at(static_cast<size_t>(effect))); }
  void PlayOneShot(int64_t ms) override { played.push_back(fmt::format("{}", ms)); }
  void PlayWaveform(std::span<const int64_t> timings) override { played.push_back(fmt::format("{}", timings)); }

  // The handle is the effect's index, so Play can look its text up again; at throws on a handle
  // that was not given out.
  Effect Create(std::string effect) {
    effects.push_back(std::move(effect));
    return static_cast<Effect>(effects.size() - 1);
  }

  bool isPresent = true;
  int apiLevel = 0;
  std::vector<std::string> effects, played;
};

class VibrateWrapTest : public TestRun {
 protected:
  static RecordingVibrator& StartOn(int apiLevel, bool isPresent = true) {
    auto owned = std::make_unique<RecordingVibrator>();
    // Taken before ownership moves to the services, so the test can still read the lists.
    RecordingVibrator& vibrator = *owned;
    vibrator.apiLevel = apiLevel;
    vibrator.isPresent = isPresent;
    Services::Install(std::move(owned));
    VibrateWrap::PreInit();
    VibrateWrap::CacheAll();
    VibrateWrap::Vibrate(StrongShort);
    VibrateWrap::Vibrate(Button);
    return vibrator;
  }
};

TEST_F(VibrateWrapTest, ANewDeviceReusesPreparedEffects) {
  const auto& vibrator = StartOn(26);
  Vibration::VibrationHelper::Vibration({{20}, {300}});
  // The last request asks for strength 300, which is held at 255.
  EXPECT_THAT(vibrator.played, ElementsAre("20 at 255", "[0, 10, 5, 10] at [0, 255, 0, 255]", "20 at 255"));
  EXPECT_THAT(vibrator.effects, SizeIs(5));
}

TEST_F(VibrateWrapTest, AnOldDeviceGetsTimingsOnlyAndAnAbsentOneNothing) {
  const auto& old = StartOn(25);
  // Android has no VibrationEffect below API 26, so durations go out without amplitudes.
  EXPECT_THAT(old.played, ElementsAre("20", "[0, 10, 5, 10]"));
  EXPECT_THAT(old.effects, IsEmpty());

  Restart();
  const auto& absent = StartOn(26, false);
  EXPECT_THAT(absent.played, IsEmpty());
  EXPECT_THAT(absent.effects, IsEmpty());
}

TEST_F(VibrateWrapTest, ABurstIsThinnedOutAndMutingStopsIt) {
  auto& vibrator = StartOn(26);
  vibrator.played.clear();
  VibrateContinuously mowing(WeakShort, 0.05f);
  for (int frame = 1; frame <= 12; ++frame) {
    RunFrames(1);
    VibrateWrap::SetMuteVibrate(frame > 6);
    mowing.Vibrate();
    mowing.Vibrate();
  }
  // At 30 frames a second a wait of 0.05 s lets one call through every second frame, so the six
  // unmuted frames give three plays; the second call within a frame is dropped.
  EXPECT_THAT(vibrator.played, ElementsAre("10 at 128", "10 at 128", "10 at 128"));
}

}  // namespace
}  // namespace App
