// The two three-state buttons at the foot of the shop.
#pragma once

#include "ui/common/AnimationButtonAccess.h"
#include "ui/common/ButtonBadge.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// Offers coins for a video.
class GetCoinBtn : public Component {
 public:
  void Init();
  // The coins that one video gives.
  void SetPrice(int price);
  void SetInteractable(bool interactable);

  Action OnClick;

 private:
  ObjectItem<Button> _objBtn;
  AnimationButtonAccess _looks;
};

class RandomUnlockBtn : public Component {
 public:
  void Init();
  void SetPrice(int price, bool canBuy);
  // Its badge shows exactly while it can be pressed.
  void SetEnable(bool enable);

  Action OnClick;

 private:
  ObjectItem<Button> _objBtn;
  AnimationButtonAccess _looks;
  ButtonBadge _badge{"RandomUnlockButtonInner/Badge"};
};

}  // namespace App::Layer::Game::UI
