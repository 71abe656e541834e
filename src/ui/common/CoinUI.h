#pragma once

#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// The coin counter. It follows the saved total until its owner sets a value, and can count a change up number by
// number. It moves only while its owner has it in an updater.
class CoinUI : public ManagedMonoUpdaterWithUpdater {
 public:
  // Starts listening to the counter's button.
  void Init();
  // Both stop following the saved total, until the owner sets AutoCoinUpdate again.
  void SetCoin(int coin, bool countUpAnimation);
  void SetCoinAnimation(int beforeCoin, int coin);

  void ManagedUpdate() override;

  bool AutoCoinUpdate = true;
  // Stays set after a count-up has ended.
  bool IsEnableAnimationCount = false;
  // The length of a count-up, in update passes.
  int AnimationFrameLength = 30;
  Action onClick;

 private:
  void GoTo(int coin, bool countUpAnimation);
  void StepCountUp();
  void UpdateCoinText(int coin);

  ObjectItem<Text> _objCountText{"Count"};
  ObjectItem<Button> _objButton;

  int currentAnimationFrameLength = 0;
  int currentSetCoin = 0;
  int lastSetAnimationCoin = 0;
  int currentAnimatingCoin = 0;
  bool isSetTestSomeTime = false;
};

}  // namespace App::Layer::Game::UI
