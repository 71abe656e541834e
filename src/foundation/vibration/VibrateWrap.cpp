/*
 * Maps each vibration type to a fixed pattern and plays it through VibrationHelper unless the
 * per-run mute switch is on. CacheAll ignores the switch and prepares the same patterns that
 * Vibrate later plays.
 */
#include "foundation/vibration/VibrateWrap.h"

#include <array>

#include "engine/core/PerRun.h"
#include "foundation/vibration/VibrationHelper.h"

namespace App::VibrateWrap {
namespace {

using namespace Vibration;

// Powers lie on a scale of 0 to 255.
constexpr int kStrong = 255;
constexpr int kWeak = 128;

// In the order of eVibrateType.
const std::array<Pattern, 5> kPatterns{{
    {{20}, {kStrong}},
    {{10}, {kWeak}},
    {{0, 10, 5, 10}, {0, kStrong, 0, kStrong}},
    {{0, 10, 5, 10}, {0, kWeak, 0, kWeak}},
    {{0, 6, 2, 6, 2, 6, 2, 6}, {0, kStrong, 0, kStrong, 0, kStrong, 0, kStrong}},
}};

struct Switch {
  bool isMuted = false;
};

}  // namespace

void Vibrate(eVibrateType type) {
  // The type's number is the row index, so a new type needs a row at the same position; at()
  // throws when there is none.
  if (!MuteVibrate()) VibrationHelper::Vibration(kPatterns.at(static_cast<size_t>(type)));
}

bool MuteVibrate() { return PerRun<Switch>().isMuted; }

void SetMuteVibrate(bool mute) { PerRun<Switch>().isMuted = mute; }

void PreInit() { VibrationHelper::PreInit(); }

void CacheAll() {
  for (const Pattern& pattern : kPatterns) VibrationHelper::Cache(pattern);
}

}  // namespace App::VibrateWrap
