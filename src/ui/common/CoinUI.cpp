/*
 * Shows a coin total at once or counts up to it over a number of update passes. ManagedUpdate
 * first picks up a new saved total, if it is following that, and then advances the count. GoTo
 * prepares both cases, and StepCountUp interpolates between the start and the target it stored.
 */
#include "ui/common/CoinUI.h"

#include <algorithm>
#include <cmath>

#include "data/GlobalModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/sound/SoundIF.h"
#include "ui/common/Amounts.h"

namespace App::Layer::Game::UI {

void CoinUI::Init() {
  _objButton.Require(this).OnClick.Add([this] { onClick(); });
}

void CoinUI::SetCoin(int coin, bool countUpAnimation) {
  AutoCoinUpdate = false;
  GoTo(coin, countUpAnimation);
}

void CoinUI::SetCoinAnimation(int beforeCoin, int coin) {
  // Set before SetCoin, because GoTo takes the start of the count from this field.
  currentAnimatingCoin = beforeCoin;
  SetCoin(coin, true);
}

void CoinUI::ManagedUpdate() {
  ManagedMonoUpdaterWithUpdater::ManagedUpdate();
  if (AutoCoinUpdate) {
    const int total = GlobalModel::User().Coin;
    const bool isCountCutShort = !IsEnableAnimationCount && currentAnimatingCoin != currentSetCoin;
    // Besides a new total, this catches the first display, where a total of 0 equals the initial
    // currentSetCoin, and a count whose animation was switched off halfway.
    if (total != currentSetCoin || !isSetTestSomeTime || isCountCutShort) GoTo(total, IsEnableAnimationCount);
  }
  if (IsEnableAnimationCount) StepCountUp();
}

void CoinUI::GoTo(int coin, bool countUpAnimation) {
  IsEnableAnimationCount = countUpAnimation;
  currentSetCoin = coin;
  if (!countUpAnimation) currentAnimatingCoin = coin;
  lastSetAnimationCoin = currentAnimatingCoin;
  currentAnimationFrameLength = countUpAnimation ? 0 : AnimationFrameLength;
  UpdateCoinText(currentAnimatingCoin);
}

void CoinUI::StepCountUp() {
  // At least 1, so a length of zero ends the count in one pass instead of dividing by zero.
  const int length = std::max(AnimationFrameLength, 1);
  currentAnimationFrameLength = std::min(currentAnimationFrameLength + 1, length);
  // In doubles: a float cannot hold every total, and the count would end beside the real one.
  const double share = static_cast<double>(currentAnimationFrameLength) / length;
  const double change = static_cast<double>(currentSetCoin) - lastSetAnimationCoin;
  // From 100 to 160 in 30 passes, pass 15 shows 100 + 60 * 0.5 = 130.
  const int shown = static_cast<int>(std::lround(lastSetAnimationCoin + change * share));
  // Passes that do not change the rounded number make no sound, which also keeps a finished count
  // quiet while its flag stays set.
  if (shown == currentAnimatingCoin && isSetTestSomeTime) return;

  currentAnimatingCoin = shown;
  SoundIF::PlaySE("14_coin");
  UpdateCoinText(shown);
}

void CoinUI::UpdateCoinText(int coin) {
  _objCountText.Require(this).text = GroupThousands(coin);
  isSetTestSomeTime = true;
}

}  // namespace App::Layer::Game::UI
