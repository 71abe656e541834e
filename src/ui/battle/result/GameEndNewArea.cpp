#include "ui/battle/result/GameEndNewArea.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/system/GlobalSystemService.h"
#include "ui/battle/result/AreaSpriteUtil.h"

namespace App::Layer::Game::UI {
namespace {

constexpr int kBackKeySubOrder = 100;

}  // namespace

GameEndNewArea::GameEndNewArea()
    : _backButtonTask(GlobalSystemService::LogicUI, kBackKeySubOrder, [this] { return OnClickBack(); }) {}

void GameEndNewArea::Open(float delay, const LevelData& nextAreaFirstLevelData, Action onFinish) {
  _onFinish = std::move(onFinish);
  _areaImage.Require(this).sprite = AreaSpriteUtil::FindAreaSp(nextAreaFirstLevelData, FieldIconSps);
  Button& button = _nextButton.Require(this);
  button.OnClick.Clear();
  button.OnClick.Add([this] { OnClickClose(); });

  _inputHider.Require(this).SetActive(delay == 0);
  Animate(0, delay, EaseType::OutQuart)
      .InsertCallback(delay, [this] { _inputHider.Require(this).SetActive(true); })
      .AppendCallback([this] { _pop.Require(this).interactable = true; });
  GlobalSystemService::AddBackButtonTask(_backButtonTask);
}

void GameEndNewArea::OnClickClose() {
  SoundIF::PlaySE("15_tap");
  _nextButton.Require(this).OnClick.Clear();
  GlobalSystemService::RemoveBackButtonTask(_backButtonTask);
  Close();
}

bool GameEndNewArea::OnClickBack() {
  if (!GetNode().IsActiveInHierarchy()) return false;
  const Button& button = _nextButton.Require(this);
  if (button.AcceptsInput() && button.IsActiveAndEnabled()) OnClickClose();
  return true;
}

void GameEndNewArea::Close() {
  _inputHider.Require(this).SetActive(true);
  Animate(1, 0, EaseType::InQuart).AppendCallback([this] {
    _inputHider.Require(this).SetActive(false);
    _onFinish();
  });
}

Sequence GameEndNewArea::Animate(float from, float delay, EaseType scaleEase) {
  _se.Kill();
  CanvasGroup& background = _bg.Require(this);
  CanvasGroup& pop = _pop.Require(this);
  background.alpha = pop.alpha = from;
  pop.interactable = false;
  pop.GetNode().SetLocalScale(from);

  const float to = 1 - from;
  _se = Sequence::Create()
            .SetLink(*this)
            .AppendInterval(delay)
            .Append(Tweens::Fade(background, to, duration).SetEase(EaseType::Linear))
            .Join(Tweens::Fade(pop, to, duration))
            .Join(Tweens::Scale(pop.GetNode(), to, duration).SetEase(scaleEase));
  return _se;
}

}  // namespace App::Layer::Game::UI
