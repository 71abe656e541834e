/*
 * Hides a CanvasGroup on enable and shows it after a wait, which is stepped by either the engine's
 * update or the updater's pass, so one frame is not counted twice.
 */
#include "ui/common/AdNoThanksAnimation.h"

#include "engine/ui/Canvas.h"

namespace App::Layer::Game::UI {

void AdNoThanksAnimation::SetVisible(bool visible) {
  CanvasGroup& group = _objCanvasGroup.Require(this);
  group.alpha = visible ? 1 : 0;
  group.interactable = visible;
}

void AdNoThanksAnimation::OnEnable() {
  SetVisible(false);
  _waitedSec = 0.f;
}

void AdNoThanksAnimation::OnUpdate() {
  if (AutoUpdateByEngine) StepDelay();
}

void AdNoThanksAnimation::ManagedUpdate() {
  if (!AutoUpdateByEngine) StepDelay();
}

void AdNoThanksAnimation::StepDelay() {
  // Empty means that no wait is running: before the first enable, or after the reveal.
  if (!_waitedSec) return;
  if (*_waitedSec < DelaySec) {
    *_waitedSec += Time::Delta();
    return;
  }
  _waitedSec.reset();
  SetVisible(true);
}

}  // namespace App::Layer::Game::UI
