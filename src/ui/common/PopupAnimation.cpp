/*
 * Opens and closes popups through one shared builder, which drops the running sequence, poses the
 * parts at their starting values at once, then fades and scales them. Open and Close append their
 * own ending: Open gives the body its input, while Close releases the screen first and reports
 * after that.
 */
#include "ui/common/PopupAnimation.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace App::Layer::Game::UI {

void PopupAnimation::Open(Node& popup, float delaySec) {
  // Without a delay the blocker is up at once; with one it waits for the callback inserted below.
  SetBlocking(popup, delaySec == 0);
  Animate(popup, true, delaySec)
      .InsertCallback(delaySec, [this, &popup] { SetBlocking(popup, true); })
      .AppendCallback([this, &popup] {
        if (CanvasGroup* body = _body.Get(popup)) body->interactable = true;
      });
}

void PopupAnimation::Close(Node& popup, Action onClosed) {
  SetBlocking(popup, true);
  Animate(popup, false, 0).AppendCallback([this, &popup, onClosed = std::move(onClosed)] {
    SetBlocking(popup, false);
    onClosed();
  });
}

Sequence PopupAnimation::Animate(Node& popup, bool opening, float delaySec) {
  const float from = opening ? 0 : 1;
  const float to = 1 - from;
  _sequence.Kill();
  // The interval fixes the length even when background and body are absent: a delay of 0.2 and a
  // duration of 0.3 put the appended callbacks at 0.5 seconds.
  _sequence = Sequence::Create().SetLink(popup).AppendInterval(delaySec + durationSec);
  if (CanvasGroup* background = _bg.Get(popup)) {
    background->alpha = from;
    _sequence.Insert(delaySec, Tweens::Fade(*background, to, durationSec).SetEase(EaseType::Linear));
  }
  if (CanvasGroup* body = _body.Get(popup)) {
    body->interactable = false;
    body->alpha = from;
    body->GetNode().SetLocalScale(from);
    const EaseType ease = opening ? EaseType::OutQuart : EaseType::InQuart;
    _sequence.Insert(delaySec, Tweens::Fade(*body, to, durationSec))
        .Insert(delaySec, Tweens::Scale(body->GetNode(), to, durationSec).SetEase(ease));
  }
  return _sequence;
}

void PopupAnimation::SetBlocking(Node& popup, bool blocking) const {
  if (Node* blocker = _inputHider.Get(popup)) blocker->SetActive(blocking);
}

}  // namespace App::Layer::Game::UI
