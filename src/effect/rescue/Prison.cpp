/*
 * Breaks a cage into falling poles and a rising Ceil part, and puts it together again.
 * PrisonModel::Init records the local pose of these children, DoBreak restores the poses and then
 * plays all the pieces in one sequence, and ResetBreak only restores. Prison moves the cage as a
 * whole by its own local height, so a break and a move do not disturb each other.
 */
#include "effect/rescue/Prison.h"

#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace App::Layer::Game {
namespace {

using enum EaseType;

constexpr float kMaxPoleDelaySeconds = 0.2f;
constexpr float kPoleFallSeconds = 1;
constexpr float kPoleThrow = 0.5f;
constexpr Vec3 kPoleHop{0, 0.5f, 0};
constexpr float kCeilFlightHeight = 20;

}  // namespace

TransformData TransformData::Build(Node& target) {
  return {target, target.LocalPosition(), target.LocalRotation(), target.LocalScale()};
}

void TransformData::Restore() const {
  if (!Target) return;
  Target->SetLocalPosition(DefaultLocalPosition).SetLocalRotation(DefaultLocalRotation);
  Target->SetLocalScale(DefaultLocalScale);
}

// Has to run while the cage is intact, because the poses found now are the ones that Restore
// returns to. Clearing the list keeps a second call from entering the poles twice.
void PrisonModel::Init() {
  _poles.clear();
  for (Node* part : GetNode().Children()) {
    if (part->Name().starts_with("Pole")) _poles.push_back(TransformData::Build(*part));
    // If several children match, the last one is kept.
    if (part->Name().starts_with("Ceil")) _ceil = TransformData::Build(*part);
  }
}

Sequence PrisonModel::DoBreak() {
  // The poles have to stand again first, since Topple takes its direction from their current
  // position.
  ResetBreak();
  const Sequence burst = Sequence::Create().SetLink(*this);
  for (const TransformData& pole : _poles) {
    if (pole.Target) burst.Insert(Random::Range(0.f, kMaxPoleDelaySeconds), Topple(*pole.Target));
  }
  // This flight sets the length of the burst: it ends at 0.1 + 3 = 3.1 seconds, the poles at 1.2
  // at the latest.
  if (_ceil.Target) {
    burst.Insert(0.1f, Tweens::LocalMove(*_ceil.Target, Tweens::Axis::Y, kCeilFlightHeight, 3).SetEase(OutQuart));
  }
  return burst;
}

void PrisonModel::ResetBreak() {
  for (const TransformData& pole : _poles) {
    pole.Restore();
    // Topple hides a pole once it has fallen, so restoring the pose alone would not bring it back.
    if (pole.Target) pole.Target->SetActive(true);
  }
  _ceil.Restore();
}

Sequence PrisonModel::Topple(Node& pole) const {
  const Vec3 outward = Normalized(Horizontal(pole.LocalPosition()));
  // A quarter turn of `outward` about the vertical gives the horizontal axis over which the pole
  // tips.
  const Quat lying = AngleAxis(90, AngleAxis(90, kUp) * outward);
  // Grows with the cage: at a world scale of 2 the slide is 0.5 * 2 = 1.
  const Vec3 slide = outward * kPoleThrow * GetNode().WorldScale();
  // The slide and the hop overlap, so they are relative moves that add up. The hop rises until 0.4
  // seconds and is undone by 0.9, before the pole is hidden at 1.
  return Sequence::Create()
      .Insert(0, Tweens::LocalRotate(pole, lying, 0.8f).SetEase(InOutCubic))
      .Insert(0, Tweens::MoveBy(pole, slide, kPoleFallSeconds).SetEase(InOutCubic))
      .Insert(0, Tweens::MoveBy(pole, kPoleHop, 0.4f).SetEase(InCubic))
      .Insert(0.4f, Tweens::MoveBy(pole, -kPoleHop, 0.5f).SetEase(OutBounce))
      .InsertCallback(kPoleFallSeconds, [fallen = Ref(pole)] {
        if (fallen) fallen->SetActive(false);
      });
}

void Prison::Init() {
  if (PrisonModel* model = Model()) model->Init();
}

Tween Prison::DoMove(float toY, float seconds) {
  return Tweens::LocalMove(GetNode(), Tweens::Axis::Y, toY, seconds).SetEase(InOutCubic);
}

}  // namespace App::Layer::Game
