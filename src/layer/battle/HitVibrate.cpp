/*
 * Adds up step time and spends all waiting hits on a single buzz.
 */
#include "layer/battle/HitVibrate.h"

#include "foundation/Prelude.h"
#include "foundation/vibration/VibrateWrap.h"

namespace App::Layer::Game::GameLogicModule {

void HitVibrate::FixedUpdate() {
  if (!Enable) return;
  _totalDeltaSec += Time::Delta();
  // Hits inside the cool time stay flagged: one that lands 0.02 s after a buzz waits until 0.05 s
  // have passed.
  if (_totalDeltaSec - _lastVibrateSec < CoolTimeSec || !(_isHit || _isCritical)) return;
  VibrateWrap::Vibrate(_isCritical ? VibrateWrap::eVibrateType::StrongShort : VibrateWrap::eVibrateType::WeakShort);
  _isHit = _isCritical = false;
  _lastVibrateSec = _totalDeltaSec;
}

void HitVibrate::RestStatus() {
  _isHit = _isCritical = false;
  _lastVibrateSec = _totalDeltaSec = 0;
}

}  // namespace App::Layer::Game::GameLogicModule
