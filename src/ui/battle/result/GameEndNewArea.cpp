/*
 * Opens the new-area popup and closes it from its button or the back key. Open sets up both ways,
 * and both end in OnClickClose, which takes them away before the closing animation starts, so that
 * a second press cannot close it twice. The finishing action is handed to that animation.
 */
#include "ui/battle/result/GameEndNewArea.h"

#include "engine/ui/Image.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/system/GlobalSystemService.h"
#include "ui/battle/result/AreaSpriteUtil.h"
#include "ui/common/Clicks.h"

namespace App::Layer::Game::UI {
namespace {

constexpr int kBackKeySubOrder = 100;

}  // namespace

GameEndNewArea::GameEndNewArea()
    : _backButtonTask(GlobalSystemService::LogicUI, kBackKeySubOrder, [this] { return OnClickBack(); }) {}

void GameEndNewArea::Open(float delay, const LevelData& nextAreaFirstLevelData, Action onFinish) {
  _onFinish = std::move(onFinish);
  _areaImage.Require(this).sprite = AreaSpriteUtil::FindAreaSp(nextAreaFirstLevelData, FieldIconSps);
  SetOnlyListener(_nextButton.Require(this), [this] { OnClickClose(); });
  _animation.Open(GetNode(), delay);
  GlobalSystemService::AddBackButtonTask(_backButtonTask);
}

void GameEndNewArea::OnClickClose() {
  SoundIF::PlaySE("15_tap");
  _nextButton.Require(this).OnClick.Clear();
  GlobalSystemService::RemoveBackButtonTask(_backButtonTask);
  _animation.Close(GetNode(), _onFinish);
}

bool GameEndNewArea::OnClickBack() {
  // A hidden popup leaves the key to others.
  if (!GetNode().IsActiveInHierarchy()) return false;
  const Button& button = _nextButton.Require(this);
  // While the button cannot be pressed, the key does nothing but is still taken, so it does not
  // act on what lies below the popup.
  if (button.AcceptsInput() && button.IsActiveAndEnabled()) OnClickClose();
  return true;
}

}  // namespace App::Layer::Game::UI
