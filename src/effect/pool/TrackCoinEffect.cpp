/*
 * Flies a pooled coin in two legs: a hop to a random spot around its start, then an accelerating
 * dash to a target that may itself move. Shot takes a copy from the pool and calls StartTrack,
 * which resets the clock and picks the end of the hop. OnUpdate then advances the clock and runs
 * Drop or Track, depending on the state. One clock serves both legs and is not reset between them.
 */
#include "effect/pool/TrackCoinEffect.h"

#include <algorithm>
#include <utility>

#include "engine/math/Random.h"
#include "engine/tween/Ease.h"

namespace App::Effect {
namespace {

// The drop takes 1.5 * 0.83 = 1.245 seconds, which leaves 0.255 for the dash.
constexpr float kDropSeconds = TrackCoin::kMoveSeconds * 0.83f;
constexpr float kArrivalTolerance = 0.001f;
constexpr Vec3 kLift{0, 0.1f, 0};
constexpr float kSpinDegreesPerFrame = 10;

void Spin(Node& coin, float degrees) { coin.SetLocalRotation(coin.LocalRotation() * AngleAxis(degrees, kUp)); }

}  // namespace

void TrackCoin::StartTrack(Node* trackTarget, Action onFinish) {
  _trackTarget = trackTarget;
  _onFinish = std::move(onFinish);
  _currentSec = 0;
  _enableTrack = true;
  _state = eState::Drop;

  const float distance = Random::Range(0.3f, 0.8f);
  const Vec3 direction = AngleAxis(Random::Range(0.f, 359.f), kUp) * kForward;
  _startPosition = GetNode().Position() + kLift;
  _dropPosition = _startPosition + direction * distance + kLift;
  GetNode().SetLocalScale(1);
}

void TrackCoin::OnUpdate() {
  if (!_enableTrack) return;
  _currentSec += Time::Delta();
  if (_state == eState::Drop) {
    Drop();
  } else if (_state == eState::Track) {
    Track();
  }
  Spin(GetNode(), kSpinDegreesPerFrame);
}

void TrackCoin::OnDisable() {
  _enableTrack = false;
  _trackTarget = nullptr;
  _onFinish = nullptr;
}

void TrackCoin::Drop() {
  const float share = InverseLerp(0, kDropSeconds, _currentSec);
  GetNode().SetPosition(Lerp(_startPosition, _dropPosition, share) + kUp * jumpCurve.Evaluate(share));
  if (share >= 1) _state = eState::Track;
}

void TrackCoin::Track() {
  Node& coin = GetNode();
  if (!_trackTarget) {
    coin.SetLocalScale(0);
    return;
  }
  // Halfway through the dash, at 1.3725 seconds, the share is 0.5, but the cubic easing has
  // covered only 0.125 of the way. The target's position is read anew in each frame.
  const float share = InverseLerp(kDropSeconds, kMoveSeconds, _currentSec);
  coin.SetPosition(Lerp(_dropPosition, _trackTarget->Position() + kLift, Eased(EaseType::InCubic, share)));
  if (share < 1 - kArrivalTolerance) return;

  _state = eState::Fin;
  coin.SetLocalScale(0);
  // The member is emptied before the call, so a callback that hides or restarts this coin does not
  // destroy the function that is running.
  std::exchange(_onFinish, nullptr)();
}

void TrackCoinEffect::Shot(Vec3 startPosition, Quat startRotation, Node* trackTarget, Action onFinish) {
  // Has to be set before CauseEffect, which copies it into the element's time.
  effectSec = TrackCoin::kMoveSeconds;
  const ELEM* element = CauseEffect(startPosition, startRotation);
  auto* coin = element ? element->obj->Get<TrackCoin>() : nullptr;
  if (!coin) return;
  Spin(*element->obj, Random::Range(1.f, 170.f));
  // Comes after CauseEffect has placed the coin, because StartTrack takes its start from the
  // node's position.
  coin->StartTrack(trackTarget, std::move(onFinish));
}

}  // namespace App::Effect
