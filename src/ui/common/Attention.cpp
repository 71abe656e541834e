/*
 * Builds two endless tweens: a vertical bob that is linked to a node's life, and a scale pulse
 * that the caller ends by killing it.
 */
#include "ui/common/Attention.h"

#include "engine/ui/UiTweens.h"
#include "foundation/motion/TweenTemplate.h"

namespace App::Layer::Game::UI {

Sequence ExclamationTween::Tween(RectTransform& content, const Node& link) {
  constexpr float kBobHeight = 3;
  constexpr float kHalfBobSec = 1;
  // The zero-length first move starts the loop from height 0; up and down then take 2 seconds.
  return Sequence::Create()
      .Append(Tweens::AnchoredMoveY(content, 0, 0))
      .Append(Tweens::AnchoredMoveY(content, kBobHeight, kHalfBobSec))
      .Append(Tweens::AnchoredMoveY(content, 0, kHalfBobSec))
      .SetLoops(Engine::Tween::kForever)
      .SetLink(link);
}

Sequence StartAttentionPulse(Node& button) {
  constexpr float kPeakScale = 1.08f;
  constexpr float kSwellSec = 0.4f;
  constexpr float kRestSec = 0.2f;
  // 0.4 s up, 0.4 s down and 0.2 s of rest add up to one second.
  return TweenTemplate::ScaleAssertionLoop(button, 1, kPeakScale, kSwellSec, kSwellSec, kRestSec);
}

}  // namespace App::Layer::Game::UI
