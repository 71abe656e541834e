/*
 * Reduces each vibration request to a Pulse, one length with one strength, and sends it through
 * Emit to the rumble device and the log. Created effects are kept in a list, and the handle given
 * out is the index in it. Nothing is removed from the list, so a handle stays good as long as the
 * vibrator.
 */
#include "services/local/RumbleVibrator.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "engine/platform/Rumble.h"
#include "services/local/Activity.h"

namespace App::Services {
namespace {

int64_t TotalOf(std::span<const int64_t> timings) { return std::reduce(timings.begin(), timings.end()); }

}  // namespace

RumbleVibrator::RumbleVibrator() { Engine::Rumble::Prepare(); }

IVibrator::Effect RumbleVibrator::CreateOneShot(int64_t milliseconds, int amplitude) {
  _effects.push_back({milliseconds, amplitude});
  return static_cast<Effect>(_effects.size() - 1);
}

IVibrator::Effect RumbleVibrator::CreateWaveform(std::span<const int64_t> timings, std::span<const int> amplitudes) {
  // Timings of 0, 20, 10 and 30 with amplitudes of 0, 80, 0 and 200 become 60 ms at 200. The empty
  // check is needed because the maximum of an empty range is undefined.
  return CreateOneShot(TotalOf(timings), amplitudes.empty() ? 0 : std::ranges::max(amplitudes));
}

// A handle that was never given out makes at() throw instead of reading past the list.
void RumbleVibrator::Play(Effect effect) { Emit(_effects.at(static_cast<size_t>(effect))); }

// The amplitude left out here takes Pulse's default, the maximum.
void RumbleVibrator::PlayOneShot(int64_t milliseconds) { Emit({milliseconds}); }

void RumbleVibrator::PlayWaveform(std::span<const int64_t> timings) { Emit({TotalOf(timings)}); }

void RumbleVibrator::Emit(Pulse pulse) {
  // The cast comes before the division, so that amplitudes below the maximum keep their fraction.
  Engine::Rumble::Play(static_cast<float>(pulse.amplitude) / kMaxAmplitude, static_cast<int>(pulse.milliseconds));
  Announce(Activity::Vibration, fmt::format("{} ms at {}", pulse.milliseconds, pulse.amplitude));
}

}  // namespace App::Services
