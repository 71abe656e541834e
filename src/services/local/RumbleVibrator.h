#pragma once

#include <vector>

#include "services/IVibrator.h"

namespace App::Services {

// Vibrates through a rumble device, if there is one. Such a motor is too slow for gaps of a few milliseconds, so a
// waveform becomes one rumble of the same length at its strongest amplitude.
class RumbleVibrator : public IVibrator {
 public:
  RumbleVibrator();

  bool IsPresent() const override { return true; }
  int ApiLevel() const override { return kEffectsApiLevel; }

  Effect CreateOneShot(int64_t milliseconds, int amplitude) override;
  Effect CreateWaveform(std::span<const int64_t> timings, std::span<const int> amplitudes) override;
  void Play(Effect effect) override;
  void PlayOneShot(int64_t milliseconds) override;
  void PlayWaveform(std::span<const int64_t> timings) override;

 private:
  struct Pulse {
    int64_t milliseconds = 0;
    int amplitude = kMaxAmplitude;
  };

  static void Emit(Pulse pulse);

  std::vector<Pulse> _effects;
};

}  // namespace App::Services
