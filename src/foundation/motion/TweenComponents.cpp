/*
 * Starts an endless scale loop each time its element is enabled and keeps the handle, through
 * which disabling kills it. The rotation has no tween and advances on each update instead.
 */
#include "foundation/motion/TweenComponents.h"

#include "foundation/motion/TweenTemplate.h"

namespace App::TweenComponents {

void TweenScaleAssertionLoop::OnEnable() {
  constexpr float kPeakScale = 1.08f;
  constexpr float kSwellSeconds = 0.4f;
  constexpr float kRestSeconds = 0.2f;
  _loop = TweenTemplate::ScaleAssertionLoop(GetNode(), 1, kPeakScale, kSwellSeconds, kSwellSeconds, kRestSeconds);
}

void TweenScaleAssertionWaveLoop::OnEnable() {
  _loop = TweenTemplate::ScaleAssertionWaveLoop(GetNode(), minScale, maxScale, biggerDuration, smallerDuration,
                                                loopInterval);
}

void UITweenRotationZ::OnUpdate() {
  Node& node = GetNode();
  // Multiplying by the frame time keeps the speed independent of the frame rate: at 90 per second,
  // a frame of 0.02 s adds 1.8.
  node.SetLocalRotation(node.LocalRotation() * Euler(0, 0, rotateSpeedEulerPerSec * Time::Delta()));
}

}  // namespace App::TweenComponents
