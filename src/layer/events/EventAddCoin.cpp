/*
 * A step counter drives the whole show: the first step puts up the old balance and starts the
 * rain, step 60 starts the count-up, and step 120 reports its arrival. The effect and the
 * counter's style both follow from the outcome.
 */
#include "layer/events/EventAddCoin.h"

#include "data/GlobalModel.h"
#include "foundation/util/Saturating.h"
#include "foundation/vibration/VibrateWrap.h"

namespace App::Layer::Game::Evt {
namespace {

using eCoinAddType = UI::FrontScreenV6::eCoinAddType;

constexpr int kCountFromStep = 60;
constexpr int kCountToStep = 120;
constexpr int kLastStep = 122;
constexpr int kStepsPerBuzz = 3;

}  // namespace

bool EventAddCoin::Step() {
  const int step = ++_stateCnt;
  // Read again in each step, so the level's coins must not enter the save before step 60, or the
  // count would start too high.
  const int coins = GlobalModel::User().Coin;
  if (step == 1) {
    _frontScreen->GameEndCoin(true, 0, coins, false, eCoinAddType::None);
    _frontScreen->GameEndCoinAdd(true, _outcome.Coins());
    StartRain();
  }
  if (step == kCountFromStep)
    _frontScreen->GameEndCoin(true, coins, SaturatingAdd(coins, _outcome.Coins()), true, coinAddType());
  // Buzzes at steps 60, 63 and so on up to 117, 20 times in all.
  if (step >= kCountFromStep && step < kCountToStep && (step - kCountFromStep) % kStepsPerBuzz == 0) {
    VibrateWrap::Vibrate(VibrateWrap::eVibrateType::WeakShort);
  }
  if (step == kCountToStep) Callback();
  return step < kLastStep;
}

eCoinAddType EventAddCoin::coinAddType() const {
  if (!_outcome.isWin) return eCoinAddType::Lose;
  return _outcome.winCoinUpByAd ? eCoinAddType::WinUp : eCoinAddType::Win;
}

void EventAddCoin::StartRain() const {
  // The rain is optional; the counter runs without it.
  if (!_coinShot) return;
  if (!_outcome.isWin) return _coinShot->StartCoinLose({}, {});
  _outcome.winCoinUpByAd ? _coinShot->StartCoinWinUp({}, {}) : _coinShot->StartCoinWin({}, {});
}

}  // namespace App::Layer::Game::Evt
