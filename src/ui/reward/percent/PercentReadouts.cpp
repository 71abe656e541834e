/*
 * Turns a fraction into what the player sees, either as a ring with a bare number or as a slider
 * with a percent sign. SetPercent may be called in every step of a count. The slider version also
 * swaps its number for a completion text with a growing echo, and OnChangedPrize reverses that
 * swap for the next prize.
 */
#include "ui/reward/percent/PercentReadouts.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/motion/TweenTemplate.h"

namespace App::Layer::Game {
namespace {

constexpr float kSliderShowSec = 0.3f;
constexpr float kEchoScale = 2.2f;
constexpr float kEchoGrowSec = 2.2f;
constexpr float kEchoFadeSec = 1.3f;

}  // namespace

int WholePercent(float fraction) {
  constexpr float kRoundingSlack = 1e-3f;
  // The slack makes up for float error without rounding up: 0.999 becomes 99.901 and is cut to 99,
  // so 100 does not show early.
  return static_cast<int>(fraction * 100 + kRoundingSlack);
}

void PercentBonusCirclePercent::SetPercent(float normalize) {
  if (Image* ring = _objPercentCircleImage.Get(_root)) ring->fillAmount = normalize;
  if (Text* number = _objPercentCircleText.Get(_root)) number->text = std::to_string(WholePercent(normalize));
}

Sequence PercentBonusCirclePercent::PlayShowAnimation() { return TweenTemplate::PopIn(_root, true); }

void PercentBonusBgSliderPercent::Init(Node& back) {
  PercentReadout::Init(back);
  // The scale must be read before PlayShowAnimation sets the width to 0, or there would be no
  // width to grow back to.
  _localScaleBack = back.LocalScale();
}

void PercentBonusBgSliderPercent::SetPercent(float normalize) {
  if (Slider* slider = _objPercentSlider.Get(_root)) slider->SetValue(normalize);
  if (Text* number = _objPercentText.Get(_root)) number->text = fmt::format("{}%", WholePercent(normalize));
}

Sequence PercentBonusBgSliderPercent::PlayShowAnimation() {
  _root->SetLocalScale({0, _localScaleBack.y, _localScaleBack.z});
  return TweenTemplate::ScaleIn(_root, _localScaleBack, false, kSliderShowSec);
}

void PercentBonusBgSliderPercent::PlayMaxPercentEffect() {
  // Without a completion text the number stays visible, as ShowComplete would otherwise hide it
  // with nothing in its place.
  if (!_objCompleteText.Get(_root)) return;
  ShowComplete(true);

  Text* echo = _objCompleteTextEffect.Get(_root);
  if (!echo) return;
  // An earlier echo may have left the text enlarged and transparent, so scale and alpha start
  // over. It has faded out after 1.3 seconds but is switched off at 2.2, when the growth ends.
  Node& node = echo->GetNode().SetLocalScale(1);
  echo->color.a = 1;
  _echo = Sequence::Create()
              .Append(Tweens::Scale(node, kEchoScale, kEchoGrowSec).SetEase(EaseType::OutQuint))
              .Join(Tweens::Fade(*echo, 0, kEchoFadeSec).SetEase(EaseType::Linear))
              .SetLink(node)
              .OnComplete([&node] { node.SetActive(false); });
}

void PercentBonusBgSliderPercent::ShowComplete(bool complete) {
  // An echo that is still running would go on changing a text that is being reset here.
  _echo.Kill();
  const auto show = [this](const ObjectItem<Text>& item, bool shown) {
    if (Text* text = item.Get(_root)) text->GetNode().SetActive(shown);
  };
  show(_objPercentText, !complete);
  show(_objCompleteText, complete);
  show(_objCompleteTextEffect, complete);
}

}  // namespace App::Layer::Game
