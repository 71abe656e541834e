/*
 * Plays a badge's rise, bobbing and sinking as one tween sequence. Play and Stop both kill the
 * running sequence first, so that two never move the same badge.
 */
#include "actor/ai/ActorItemGet.h"

#include "engine/tween/Tweens.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr float kSunkHeight = -0.6f;
constexpr float kBobHeight = 0.15f;

}  // namespace

void ActorItemGet::Play() {
  if (!_transform) return;
  ClearSequence();
  Node& badge = _transform->SetActive(true).SetLocalPosition({0, kSunkHeight, 0}).SetLocalScale(0);

  const auto floatTo = [&](float height, float seconds) {
    return Tweens::LocalMove(badge, Tweens::Axis::Y, height, seconds).SetEase(EaseType::InOutSine);
  };
  _sequence = Sequence::Create()
                  .Append(floatTo(0, 0.3f))
                  .Join(Tweens::Scale(badge, 1, 0.3f).SetEase(EaseType::Linear))
                  .Append(floatTo(kBobHeight, 0.5f))
                  .Append(floatTo(0, 0.5f))
                  .Append(floatTo(kBobHeight, 0.5f))
                  .Append(floatTo(kSunkHeight, 0.6f))
                  .Join(Tweens::Scale(badge, 0, 0.5f).SetEase(EaseType::Linear))
                  .SetLink(badge);
}

void ActorItemGet::Stop() {
  if (!_transform) return;
  ClearSequence();
  _transform->SetActive(false).SetLocalPosition(kZero).SetLocalScale(1);
}

}  // namespace App::Layer::Game::Actor
