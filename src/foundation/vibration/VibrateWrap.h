#pragma once

#include "foundation/timing/CallTimeFilter.h"

namespace App {
namespace VibrateWrap {

enum class eVibrateType { StrongShort, WeakShort, Button, ButtonSoft, DoubleButton };

// Does nothing while muted or on a device that cannot vibrate.
void Vibrate(eVibrateType type);

bool MuteVibrate();
void SetMuteVibrate(bool mute);

// Start-up calls both, so that the first vibration of a fight has nothing left to prepare.
void PreInit();
void CacheAll();

}  // namespace VibrateWrap

// A vibration for things that come in bursts: at most one in `waitSec`.
class VibrateContinuously {
 public:
  VibrateContinuously(VibrateWrap::eVibrateType vibrateType, float waitSec)
      : _filter(waitSec, [vibrateType] { VibrateWrap::Vibrate(vibrateType); }) {}

  void Vibrate() { _filter.Run(); }

 private:
  Util::CallTimeFilter _filter;
};

}  // namespace App
