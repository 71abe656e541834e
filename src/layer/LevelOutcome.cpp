/*
 * Picks the price formula for a level's tally: a loss, a win multiplied by an ad, or a plain win.
 */
#include "layer/LevelOutcome.h"

#include "data/GlobalModel.h"

namespace App::Layer::Game {

int LevelOutcome::Coins() const {
  const Data::SettingDataModel& prices = GlobalModel::SettingDataModel();
  const auto [kills, brokenVaults, damagedVaults, mown] = tally;
  if (!isWin) return prices.LoseBaseCoin(kills, brokenVaults, damagedVaults, mown);
  // The multiplier alone changes nothing, as it is stored before the ad has been watched.
  if (winCoinUpByAd) return prices.WinCoinAd(winCoinUpMag, kills, brokenVaults, damagedVaults, mown);
  return prices.WinBaseCoin(kills, brokenVaults, damagedVaults, mown);
}

}  // namespace App::Layer::Game
