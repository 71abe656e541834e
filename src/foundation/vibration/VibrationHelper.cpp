/*
 * Clamps each pattern and plays it through a per-run Device, in the best form the hardware
 * supports. With effect support, the effect is built once and kept in a map under its pattern;
 * otherwise the timings go to the vibrator directly. Without a vibrator, both caching and playing
 * do nothing.
 */
#include "foundation/vibration/VibrationHelper.h"

#include <algorithm>
#include <map>

#include "engine/core/PerRun.h"
#include "services/Services.h"

namespace App::Vibration {
namespace {

using Services::IVibrator;

bool IsOneShot(const Pattern& pattern) { return pattern.milliseconds.size() == 1; }

void BringIntoRange(Pattern& pattern) {
  for (int64_t& milliseconds : pattern.milliseconds) milliseconds = std::max<int64_t>(milliseconds, 0);
  for (int& power : pattern.powers) power = std::clamp(power, 0, IVibrator::kMaxAmplitude);
}

class Device {
 public:
  void Cache(const Pattern& pattern) {
    if (_hasEffects) EffectOf(pattern);
  }

  void Vibrate(const Pattern& pattern) {
    if (!_isPresent) return;
    if (_hasEffects) return _vibrator.Play(EffectOf(pattern));
    // Without effect support only the timings are passed on, and the pattern's powers are ignored.
    if (IsOneShot(pattern)) return _vibrator.PlayOneShot(pattern.milliseconds.front());
    _vibrator.PlayWaveform(pattern.milliseconds);
  }

 private:
  // Looks the pattern up by value, so equal timings and powers share one effect. A single timing
  // needs at least one power, or at(0) throws.
  IVibrator::Effect EffectOf(const Pattern& pattern) {
    if (const auto cached = _effects.find(pattern); cached != _effects.end()) return cached->second;
    return _effects[pattern] = IsOneShot(pattern)
                                   ? _vibrator.CreateOneShot(pattern.milliseconds.front(), pattern.powers.at(0))
                                   : _vibrator.CreateWaveform(pattern.milliseconds, pattern.powers);
  }

  // The order of these members matters: the presence test uses the vibrator, and the effects test
  // uses both.
  IVibrator& _vibrator = Services::Vibrator();
  const bool _isPresent = _vibrator.IsPresent();
  const bool _hasEffects = _isPresent && _vibrator.ApiLevel() >= IVibrator::kEffectsApiLevel;
  std::map<Pattern, IVibrator::Effect> _effects;
};

}  // namespace

void VibrationHelper::PreInit() { Engine::PerRun<Device>(); }

void VibrationHelper::Cache(Pattern pattern) {
  // Done here and in Vibration before the lookup, so both arrive at the same map key: a power of
  // 300 is stored and found as 255.
  BringIntoRange(pattern);
  Engine::PerRun<Device>().Cache(pattern);
}

void VibrationHelper::Vibration(Pattern pattern) {
  BringIntoRange(pattern);
  Engine::PerRun<Device>().Vibrate(pattern);
}

}  // namespace App::Vibration
