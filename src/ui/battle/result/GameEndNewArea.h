#pragma once

#include "data/StringSprites.h"
#include "data/level/LevelData.h"
#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/system/BackButtonManager.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// The popup that shows the area the player has just reached. Its node stays active; closed, it is invisible.
class GameEndNewArea : public Component {
 public:
  GameEndNewArea();

  // `onFinish` runs when its button or the back key has closed it.
  void Open(float delay, const LevelData& nextAreaFirstLevelData, Action onFinish);
  void OnClickClose();
  // Whether it took the key.
  bool OnClickBack();
  void Close();

  StringSprites FieldIconSps;
  float duration = 0.3f;

  auto Authored() { return std::tie(FieldIconSps, duration); }

 private:
  // Poses the popup at `from` (0 closed, 1 open) and returns a new sequence that takes it to the other end.
  Sequence Animate(float from, float delay, EaseType scaleEase);

  ObjectItem<Node> _inputHider{"InputHider"};
  ObjectItem<CanvasGroup> _bg{"BG"};
  ObjectItem<CanvasGroup> _pop{"Pop"};
  ObjectItem<Image> _areaImage{"Pop/AreaImage/AreaImageInner/Image"};
  ObjectItem<Button> _nextButton{"Pop/Button"};

  Action _onFinish;
  Sequence _se;
  BackButtonManager::BackButtonTask _backButtonTask;
};

}  // namespace App::Layer::Game::UI
