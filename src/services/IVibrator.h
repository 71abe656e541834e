#pragma once

#include <cstdint>
#include <span>

namespace App::Services {

// A phone's vibrator. Timings are milliseconds, of silence and pulse in turn; amplitudes are 0..255. Nothing repeats.
class IVibrator {
 public:
  // The first system version that has amplitudes and prepared effects.
  static constexpr int kEffectsApiLevel = 26;
  static constexpr int kMaxAmplitude = 255;

  // A prepared vibration, good for the whole run.
  enum class Effect : int {};

  virtual ~IVibrator() = default;

  virtual bool IsPresent() const = 0;
  virtual int ApiLevel() const = 0;

  virtual Effect CreateOneShot(int64_t milliseconds, int amplitude) = 0;
  virtual Effect CreateWaveform(std::span<const int64_t> timings, std::span<const int> amplitudes) = 0;
  virtual void Play(Effect effect) = 0;

  // All that older systems can do.
  virtual void PlayOneShot(int64_t milliseconds) = 0;
  virtual void PlayWaveform(std::span<const int64_t> timings) = 0;
};

}  // namespace App::Services
