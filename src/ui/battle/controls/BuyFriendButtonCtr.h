#pragma once

#include "ui/common/AnimationButtonAccess.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// The state of the button that offers one more ally, for coins or for a video. Call Init first.
class BuyFriendButtonCtr {
 public:
  enum class eMode { Coin, Ad };

  void Init(Button& root);

  eMode Mode() const { return _mode; }
  void SetMode(eMode mode);
  void SetActive(bool b);
  void SetIsFullFriendNpc(bool isFull);
  void SetPrice(int price, int currentCoin);
  void UpdateInteractable();
  // Once a pass: videos come and go without notice.
  void Update();

 private:
  bool CanPay() const;

  Ref<Button> rootBtn;
  AnimationButtonAccess _looks;
  bool _isFull = false;
  int _price = 0;
  int _currentCoin = 0;
  eMode _mode = eMode::Ad;
};

}  // namespace App::Layer::Game::UI
