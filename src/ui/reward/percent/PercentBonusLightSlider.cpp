/*
 * Supplies the staging for a gauge view whose prize unfolds sideways and whose colours turn to
 * gold at the end. The base class calls the hooks in order: OnPrizeSetUp restores the starting
 * colours, PlayInAnimation unfolds the stage and then starts the count, and OnFilled runs the
 * colour change once the gauge is full.
 */
#include "ui/reward/percent/PercentBonusLightSlider.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/motion/TweenTemplate.h"
#include "foundation/sound/SoundIF.h"

namespace App::Layer::Game {
namespace {

constexpr std::string_view kRiseSound = "10_progressive_up";
constexpr float kUnfoldDelaySec = 0.5f;
constexpr float kUnfoldSec = 0.3f;
constexpr float kFoldedWidth = 0.01f;
constexpr float kTitleTurnSec = 0.4f;
constexpr float kBackgroundTurnSec = 0.3f;

}  // namespace

void PercentBonusLightSlider::InitView() {
  PercentBonusView::InitView();
  _circlePercent.Init(_objCirclePercent.Require(this));
  _circlePercent.SetActive(percentUiMode == ePercentUi::Circle);
  _bgSliderPercent.Init(_objSliderBack.Require(this));
  _bgSliderPercent.SetActive(percentUiMode == ePercentUi::BgSlider);
  // Both scales are taken before PlayInAnimation first squeezes a holder. Read later, they could
  // be the folded width of 0.01.
  _actorScale = _objActorHolder.Require(this).LocalScale();
  _weaponScale = _objPcWeaponWrap.Require(this).LocalScale();
}

PercentReadout& PercentBonusLightSlider::Readout() {
  // This has to agree with the readout that InitView switched on. Changing the mode afterwards
  // would send the values to the hidden one.
  if (percentUiMode == ePercentUi::Circle) return _circlePercent;
  return _bgSliderPercent;
}

void PercentBonusLightSlider::OnPrizeSetUp() {
  _fadeInSequence.Kill(true);
  // The gold tweens must stop before the colours are reset, or they would go on painting over
  // them.
  _goldSequence.Kill();
  Text& title = _objTitleText.Require(this);
  title.color = kFilling.title;
  title.outlineColor = kFilling.titleOutline;
  _objCamera.Require(this).backgroundColor = kFilling.background;
}

void PercentBonusLightSlider::PlayInAnimation() {
  Node& holder = (IsWeaponMode() ? _objPcWeaponWrap : _objActorHolder).Require(this);
  const Vec3 scale = IsWeaponMode() ? _weaponScale : _actorScale;
  // The fold takes effect at once, so the prize is a sliver during the 0.5 second wait. Title,
  // holder and readout then start together, the first two finishing at 0.8 seconds.
  holder.SetLocalScale({kFoldedWidth, scale.y, scale.z});

  _fadeInSequence = Sequence::Create()
                        .AppendInterval(kUnfoldDelaySec)
                        .Append(TweenTemplate::ScaleIn(_objTitleText.Require(this).GetNode(), kOne, true, kUnfoldSec))
                        .Join(TweenTemplate::ScaleIn(holder, scale, false, kUnfoldSec))
                        .Join(Readout().PlayShowAnimation())
                        .SetLink(*this)
                        .OnComplete([this] { BeginCount(); });
}

void PercentBonusLightSlider::OnCountAnnounced() { SoundIF::PlaySE(kRiseSound); }

void PercentBonusLightSlider::OnFilled() {
  Text& title = _objTitleText.Require(this);
  const auto paintBackground = [this](float share) {
    // A share of 0 gives the starting background and 1 the gold one. Halfway, red is 162, between
    // 69 and 255.
    _objCamera.Require(*this).backgroundColor = Mix(kFilling.background, kFull.background, share);
  };
  _goldSequence = Sequence::Create()
                      .Append(Tweens::Tint(title, kFull.title, kTitleTurnSec).SetEase(EaseType::OutQuart))
                      .Join(Tweens::TintOutline(title, kFull.titleOutline, kTitleTurnSec).SetEase(EaseType::OutQuart))
                      .Join(Tweens::Float(0, 1, kBackgroundTurnSec, paintBackground))
                      .SetLink(*this);
}

}  // namespace App::Layer::Game
