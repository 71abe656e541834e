/*
 * Builds three endless tween loops, for the price, the shine and the arrow of a button.
 * ResetAnimation stops them, writes the rest pose and, if the button can be pressed, has Play
 * start them again. Each loop grows from CreateBaseSequence, so they share the delay, the link to
 * the root and the endless repeat.
 */
#include "ui/home/LevelUpButtonInnerAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace App::Layer::Game::UI::Home {
namespace {

constexpr Vec3 kPriceWide{1.5f, 1, 1};
constexpr Vec3 kPriceTall{1.2f, 1.5f, 1};
constexpr float kPriceSettleSec = 0.1f;
constexpr float kFadeMinX = -65;
constexpr float kFadeMaxX = 65;
constexpr float kFadeIdleSec = 1;
constexpr float kFadeSweepSec = 0.4f;
constexpr float kUpgradePopMinY = 0;
constexpr float kUpgradePopMaxY = 3;

}  // namespace

LevelUpButtonInnerAnimation::LevelUpButtonInnerAnimation(Node& root, Rhythm rhythm, float animationDelaySec)
    : _root(root),
      _priceObj(root.Require("Price")),
      _fadeMove(RectTransform::Of(root.Require("Fade/FadeImg"))),
      _upgradePopContent(RectTransform::Of(root.Require("UpgradePop/Content"))),
      _rhythm(rhythm),
      _animationDelaySec(animationDelaySec) {}

void LevelUpButtonInnerAnimation::ResetAnimation(bool canPress) {
  // Killed before the pose is written: a loop still running would move the nodes away from it
  // again.
  _priceScale.Kill();
  _fade.Kill();
  _upgradePop.Kill();
  _priceObj->SetLocalScale(1);
  _fadeMove->SetAnchoredX(kFadeMinX);
  _upgradePopContent->SetAnchoredY(kUpgradePopMinY);
  _upgradePopContent->GetNode().SetActive(canPress);
  if (canPress) Play();
}

Sequence LevelUpButtonInnerAnimation::CreateBaseSequence(float idleSec) const {
  return Sequence::Create()
      .SetDelay(_animationDelaySec)
      .SetLink(*_root)
      .SetLoops(Tween::kForever)
      .AppendInterval(idleSec);
}

// With kSplitRhythm all three rounds last 1.4 s and stay in step: 1.1+0.1+0.1+0.1 for the price,
// 1+0.4 for the shine, 0.4+0.5+0.5 for the arrow. With kTotalRhythm they last 1, 1.4 and 0.5 s.
void LevelUpButtonInnerAnimation::Play() {
  _priceScale = CreateBaseSequence(_rhythm.priceIdle)
                    .Append(Tweens::Scale(*_priceObj, kPriceWide, _rhythm.priceSquash))
                    .Append(Tweens::Scale(*_priceObj, kPriceTall, _rhythm.priceSquash))
                    .Append(Tweens::Scale(*_priceObj, kOne, kPriceSettleSec));
  // The closing move takes no time, so the shine jumps back to the left instead of sweeping
  // backwards.
  _fade = CreateBaseSequence(kFadeIdleSec)
              .Append(Tweens::AnchoredMoveX(*_fadeMove, kFadeMaxX, kFadeSweepSec))
              .Append(Tweens::AnchoredMoveX(*_fadeMove, kFadeMinX, 0));
  _upgradePop = CreateBaseSequence(_rhythm.arrowIdle)
                    .Append(Tweens::AnchoredMoveY(*_upgradePopContent, kUpgradePopMaxY, _rhythm.arrowHop))
                    .Append(Tweens::AnchoredMoveY(*_upgradePopContent, kUpgradePopMinY, _rhythm.arrowHop));
}

}  // namespace App::Layer::Game::UI::Home
