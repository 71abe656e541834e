// Plays vibrations on whatever the device offers: prepared effects with amplitudes, plain timings, or nothing.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace App::Vibration {

// One pulse when it has a single timing; otherwise silence and pulse in turn, beginning with silence.
// Negative timings count as 0, and powers are clamped to 0..255.
struct Pattern {
  std::vector<int64_t> milliseconds;
  std::vector<int> powers;

  auto operator<=>(const Pattern&) const = default;
};

namespace VibrationHelper {
// Finds the vibrator.
void PreInit();
// Prepares the pattern's effect, which is then reused for the whole run.
void Cache(Pattern pattern);
void Vibration(Pattern pattern);
}  // namespace VibrationHelper

}  // namespace App::Vibration
