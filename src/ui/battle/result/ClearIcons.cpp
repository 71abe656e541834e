/*
 * Poses and animates the marks on won stages. Show and Hide set the scales at once, while
 * ShowSequence sets a starting pose and returns the movement for the caller to play or append.
 * That pose is applied when the sequence is built, not when its turn comes.
 */
#include "ui/battle/result/ClearIcons.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace App::Layer::Game::UI {
namespace {

constexpr Vec3 kSwollen{2, 2, 1};
constexpr float kStampSec = 0.3f;
constexpr float kRingSec = 1;

constexpr float kCrossPauseSec = 0.5f;
constexpr float kStrokeSec = 0.15f;
constexpr float kBetweenStrokesSec = 0.4f;

}  // namespace

void ZakoClearIcon::Pose(Vec3 iconScale) {
  CanvasGroup& ring = _objEff.Require(Root);
  ring.GetNode().SetLocalScale(0);
  // An earlier show has faded the ring to 0. It stays unseen here because of its scale.
  ring.alpha = 1;
  _objIcon.Require(Root).SetLocalScale(iconScale);
}

Sequence ZakoClearIcon::ShowSequence() {
  Pose(kSwollen);
  CanvasGroup& ring = _objEff.Require(Root);
  // The icon shrinks onto its place in 0.3 seconds, then the ring grows and fades together for 1
  // second, 1.3 in all.
  return Sequence::Create()
      .Append(Tweens::Scale(_objIcon.Require(Root), 1, kStampSec).SetEase(EaseType::InExpo))
      .Append(Tweens::Scale(ring.GetNode(), kSwollen, kRingSec).SetEase(EaseType::OutQuint))
      .Join(Tweens::Fade(ring, 0, kRingSec).SetEase(EaseType::InQuint));
}

void BossClearIcon::Pose(float length) {
  _objBatsu1.Require(Root).SetLocalScale({length, 1, 1});
  _objBatsu2.Require(Root).SetLocalScale({length, 1, 1});
}

Sequence BossClearIcon::ShowSequence() {
  Hide();
  // The pauses and strokes add up to 0.5 + 0.15 + 0.4 + 0.15 + 0.5 = 1.7 seconds.
  return Sequence::Create()
      .AppendInterval(kCrossPauseSec)
      .Append(Tweens::Scale(_objBatsu1.Require(Root), Tweens::Axis::X, 1, kStrokeSec))
      .AppendInterval(kBetweenStrokesSec)
      .Append(Tweens::Scale(_objBatsu2.Require(Root), Tweens::Axis::X, 1, kStrokeSec))
      .AppendInterval(kCrossPauseSec);
}

}  // namespace App::Layer::Game::UI
