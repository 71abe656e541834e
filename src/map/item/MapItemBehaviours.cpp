/*
 * Moves items with tween sequences. A spawn animation stores the caller's continuation in Play and
 * runs it from OnFinish, which also opens the item for pick-up. The idle jump keeps its sequence
 * so that hiding the node can kill it, while the three self-starting loops hand theirs to
 * LoopSteadily and keep nothing.
 */
#include "map/item/MapItemBehaviours.h"

#include "engine/tween/Tweens.h"

namespace App::Layer::Game {
namespace {

using enum EaseType;

void LoopSteadily(const Tween& tween, const Node& node) {
  tween.SetEase(Linear).SetLoops(Tween::kForever).SetLink(node);
}

}  // namespace

void MapItemSpawnAnimation::Play(Action onFinish) {
  _onFinish = std::move(onFinish);
  AnimationStartTime = Time::Now();
}

void MapItemSpawnAnimation::OnFinish() {
  // Set before the continuation runs, so code called from there already sees the animation as
  // finished.
  IsFinish = true;
  _onFinish();
}

void MapItemBonusExtendWeaponSpawnAnimation::Play(Action onFinish) {
  MapItemSpawnAnimation::Play(std::move(onFinish));
  Node& item = GetNode().SetLocalScale(0.5f);
  // Runs 0.2 + 0.1 + 0.2 + 0.2 = 0.7 s. The flattening starts after 0.3 s, just as the 0.3 s drop
  // joined to it below lands.
  const Sequence squash = Sequence::Create()
                              .Append(Tweens::Scale(item, 1, 0.2f).SetEase(InOutQuart))
                              .AppendInterval(0.1f)
                              .Append(Tweens::Scale(item, Vec3{1.3f, 0.5f, 1}, 0.2f).SetEase(OutQuart))
                              .Append(Tweens::Scale(item, 1, 0.2f).SetEase(Linear));
  // The rise takes 0.4 s and the squash 0.7 s, so OnFinish comes after 1.1 s. The two moves cancel
  // out, which leaves the item where it was spawned.
  _sequence = Sequence::Create()
                  .Append(Tweens::LocalMoveBy(item, kUp, 0.4f).SetEase(InOutQuart))
                  .Join(Tweens::Scale(item, 1.2f, 0.4f).SetEase(Linear))
                  .Append(squash)
                  .Join(Tweens::LocalMoveBy(item, -kUp, 0.3f).SetEase(InOutQuart))
                  .OnComplete([this] { OnFinish(); })
                  .SetLink(*this);
}

void MapItemIdleJumpAnimation::PlayAnimation() {
  Node& item = GetNode();
  const Vec3 hop = kUp * 0.6f;
  const auto stretch = [&](float to, float seconds) { return Tweens::Scale(item, Tweens::Axis::Y, to, seconds); };
  // Lasts 0.3 + 0.3 + 0.3 + 0.08 = 0.98 s; with the wait, crouch and recovery below, one cycle
  // takes 2.01 s. The moves are relative and must stay equal and opposite, or the item would drift
  // with each loop.
  const Sequence jump = Sequence::Create()
                            .Append(Tweens::MoveBy(item, hop, 0.3f).SetEase(OutQuart))
                            .Join(stretch(1.7f, 0.3f))
                            .AppendInterval(0.3f)
                            .Append(Tweens::MoveBy(item, -hop, 0.3f).SetEase(InQuart))
                            .Join(stretch(1, 0.2f))
                            .Append(stretch(0.5f, 0.08f))
                            .SetEase(InOutCubic);
  _sequence = Sequence::Create()
                  .AppendInterval(0.7f)
                  .Append(stretch(0.5f, 0.15f).SetEase(InOutCubic))
                  .Append(jump)
                  .Append(stretch(1, 0.18f).SetEase(InOutCubic))
                  .SetLoops(Tween::kForever)
                  .SetLink(*this);
}

void MapItemTween::OnStart() {
  // Three jumps in 5 s that end at the starting position, so the loop has no visible seam.
  LoopSteadily(Tweens::LocalJump(GetNode(), GetNode().LocalPosition(), 0.2f, 3, 5), GetNode());
}

// 1080 degrees is three whole turns, so each loop ends facing the way it began.
void MapItemTweenRotate::OnStart() { LoopSteadily(Tweens::LocalRotateBy(GetNode(), {0, 1080, 0}, 5), GetNode()); }

void MapItemShadowTween::OnStart() {
  // Half of one MapItemTween jump: 5 s / 3 / 2 = 0.8333 s. The shadow thus shrinks while the item
  // rises and swells while it falls; change the two together.
  constexpr float kHalfBobSeconds = 0.8333f;
  LoopSteadily(Sequence::Create()
                   .Append(Tweens::Scale(GetNode(), 0.06f, kHalfBobSeconds))
                   .Append(Tweens::Scale(GetNode(), kFullScale, kHalfBobSeconds)),
               GetNode());
}

}  // namespace App::Layer::Game
