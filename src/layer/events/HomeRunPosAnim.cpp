/*
 * Play fixes the direction once, from the hitter to the target, and Update then moves the body
 * along it step by step. The flight ends after 80 steps, but IsPlaying stays true until Stop.
 */
#include "layer/events/HomeRunPosAnim.h"

#include <cmath>

#include "layer/world/Fighters.h"

namespace App::Layer::Game {
namespace {

constexpr float kUnitsPerStep = 20.f / 60;
constexpr float kTopHeight = 5;
constexpr float kRiseSteps = 60;

}  // namespace

void HomeRunPosAnim::SetTargetHitter(Fighter* target, Fighter* hitter) {
  _target = target;
  _hitter = hitter;
}

void HomeRunPosAnim::Play(Fighter* target, Fighter* hitter) {
  SetTargetHitter(target, hitter);
  Play();
}

void HomeRunPosAnim::Play() {
  _pause = false;
  _homerunCnt = 0;
  _play = _target != nullptr;
  if (!_play) return Log::Error("target が nullのため停止しました。");
  if (!_hitter) Log::Warning("hitter が null です。defaultHitterPositionを使用して計算されます。");

  const Vec3 hitterPosition = _hitter ? Fighters::PositionOf(*_hitter) : defaultHitterPosition.value_or(kZero);
  _direction = Normalized(Horizontal(Fighters::PositionOf(*_target) - hitterPosition));
  // Turned towards the hitter, so the fighter flies backwards.
  _target->TransformForRotation().SetRotation(LookRotation(-_direction));
}

void HomeRunPosAnim::Update() {
  if (!_play || _pause || isFinished() || !_target) return;
  // A quarter sine wave: about 3.5 at step 30, 5 at step 60, and level from there on.
  const float height = kTopHeight * std::sin(Clamp01(static_cast<float>(++_homerunCnt) / kRiseSteps) * kPi / 2);
  Node& body = _target->TransformForPosition();
  // The height is absolute and replaces the body's own, while the horizontal place builds on the
  // last step's.
  body.SetPosition(Horizontal(body.Position()) + _direction * kUnitsPerStep + kUp * height);
}

}  // namespace App::Layer::Game
