/*
 * Drops the ribbon's two layers together and then fades in the background. The starting positions
 * are set at the call. The returned sequence is also the one kept here, so the next StartShow ends
 * whatever the caller has appended to it.
 */
#include "ui/battle/result/GameEndRibbon.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace App::Layer::Game::UI {
namespace {

constexpr float kRibbonStartY = 1300;
constexpr float kRibbonEndY = 430;
constexpr float kRibbonMoveSec = 0.3f;
constexpr float kBgFadeSec = 0.3f;

}  // namespace

Sequence GameEndRibbon::StartShow(float bgDelaySec) {
  _startSequence.Kill();
  _startSequence = Sequence::Create().SetLink(*this);

  // Both layers take the x of the first, so they fall in one line.
  const Vec2 start{_objRibbonBG.Require(this).AnchoredPosition().x, kRibbonStartY};
  for (RectTransform* layer : {&_objRibbonBG.Require(this), &_objRibbon.Require(this)}) {
    layer->SetAnchoredPosition(start);
    _startSequence.Insert(0, Tweens::AnchoredMoveY(*layer, kRibbonEndY, kRibbonMoveSec).SetEase(EaseType::OutQuart));
  }
  CanvasGroup& background = _objBg.Require(this);
  background.alpha = 0;
  // With a delay of 0.3 the fade runs from 0.6 to 0.9 seconds, and what the caller appends comes
  // after that.
  return _startSequence.AppendInterval(bgDelaySec).Append(Tweens::Fade(background, 1, kBgFadeSec));
}

}  // namespace App::Layer::Game::UI
