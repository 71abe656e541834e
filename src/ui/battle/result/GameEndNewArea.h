#pragma once

#include "data/StringSprites.h"
#include "data/level/LevelData.h"
#include "foundation/system/BackButtonManager.h"
#include "ui/common/PopupAnimation.h"

namespace App::Layer::Game::UI {

// The popup that shows the area the player has just reached. Its node stays active; closed, it is invisible.
class GameEndNewArea : public Component {
 public:
  GameEndNewArea();

  // `onFinish` runs when its button or the back key has closed it.
  void Open(float delay, const LevelData& nextAreaFirstLevelData, Action onFinish);

  StringSprites FieldIconSps;

  auto Authored() { return std::tie(FieldIconSps); }

 private:
  void OnClickClose();
  // Whether it took the key.
  bool OnClickBack();

  ObjectItem<Image> _areaImage{"Pop/AreaImage/AreaImageInner/Image"};
  ObjectItem<Button> _nextButton{"Pop/Button"};

  Action _onFinish;
  PopupAnimation _animation{""};
  BackButtonManager::BackButtonTask _backButtonTask;
};

}  // namespace App::Layer::Game::UI
