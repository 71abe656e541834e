/*
 * Ties an event's life to its tween sequence, and switches between the battle and event cameras.
 */
#include "layer/events/EventBase.h"

namespace App::Layer::Game {

bool TweenEvent::Step() {
  if (_state == eState::Init) _state = SetUp() ? eState::Update : eState::Finish;
  return _state != eState::Finish;
}

void TweenEvent::Play(const Sequence& sequence) {
  _sequence = sequence.SetLink(*this).OnComplete([this] {
    // Set before the callback, which therefore already sees the event as finished.
    _state = eState::Finish;
    OnComplete();
  });
}

void CameraPair::ShowEvent(bool show) const {
  if (main) main->SetActive(!show);
  if (event) event->SetActive(show);
}

void CameraPair::TakeOver() const {
  // Copied before the switch, so the picture does not jump.
  event->SetPosition(main->Position()).SetRotation(main->Rotation()).SetLocalScale(main->LocalScale());
  ShowEvent(true);
}

}  // namespace App::Layer::Game
