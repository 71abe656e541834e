/*
 * Turns a level's outcome into the save's next values, first computed and later written.
 * CalcProgressInfo copies the save into a result that means "no change", then up to three separate
 * steps move the stage, the keys and the prize gauge. SaveProgress writes that result back and
 * saves it. PercentGauge clamps the gauge and resets it when full.
 */
#include "layer/StageProgress.h"

#include <algorithm>

#include "data/GlobalModel.h"
#include "foundation/Prelude.h"
#include "foundation/util/Saturating.h"

namespace App::Layer::Game {
namespace {

using GlobalModel::Settings;
using GlobalModel::User;

void AdvanceStage(StageProgressCalcData& progress) {
  // With the boss at index 3, stage 2 leads to stage 3, and stage 3 leads to stage 0 of the next
  // cup.
  if (User().StageIndex < GlobalModel::GetBossStageIndex()) {
    ++progress.nextStageIndex;
    return;
  }
  // The next cup's opponents are scaled to the player's levels of this moment.
  progress.nextStageIndex = 0;
  progress.nextCupIndex = SaturatingAdd(User().CupIndex, 1);
  progress.nextCupPowerLevel = User().PowerLevel;
  progress.nextCupSpeedLevel = User().SpeedLevel;
}

void AddKey(StageProgressCalcData& progress) {
  const int keys = SaturatingAdd(User().KeyCount, 1);
  // With a maximum of 3, a second key is kept as 2, while the third sets isBonus and leaves 0 to
  // start a new set.
  progress.isBonus = keys >= Settings().MaxKeyCount;
  progress.nextKeyCount = progress.isBonus ? 0 : keys;
}

void RaiseGauge(StageProgressCalcData& progress) {
  const PercentGauge gauge(Settings().percentUp);
  progress.isPercentBonus = true;
  progress.nextPercent = gauge.carried;
  progress.nextPercentWithoutResetOnMax = gauge.points;
  progress.nextPercentProgress = gauge.progress;
}

}  // namespace

// With a maximum of 100, 80 points plus 30 clamp to 100, so carried is 0 and progress 1; 80 plus
// 10 gives 90, 90 and 0.9. A maximum of 0 or less counts as full, which also avoids a division by
// zero.
PercentGauge::PercentGauge(int addPercent) {
  const int max = std::max(Settings().percentMax, 0);
  points = std::clamp(SaturatingAdd(User().BonusPercent, addPercent), 0, max);
  carried = points < max ? points : 0;
  progress = points < max ? static_cast<float>(points) / static_cast<float>(max) : 1;
}

StageProgressCalcData CalcProgressInfo(const LevelOutcome& outcome, bool winEarnsKey) {
  const Data::UserData& user = User();
  const Data::PercentBonusDef* prize = GlobalModel::GetCurrentPercentBonus();
  StageProgressCalcData progress{
      .isNotHavingBestBonus = GlobalModel::IsNotHavingBestBonus(),
      .percentBonusDef = prize,
      .nextStageIndex = user.StageIndex,
      .nextCupIndex = user.CupIndex,
      .nextCupPowerLevel = user.CupPowerLevel,
      .nextCupSpeedLevel = user.CupSpeedLevel,
      .nextKeyCount = user.KeyCount,
      .nextCoin = SaturatingAdd(user.Coin, outcome.Coins()),
      .percent = user.BonusPercent,
      .nextPercent = user.BonusPercent,
      .nextPercentWithoutResetOnMax = user.BonusPercent,
      .nextPercentProgress = GlobalModel::GetProgressPercentBonus(prize),
  };
  // The stage goes by Advances() alone, while a key and the gauge need a win. Coins were added
  // above in either case.
  if (outcome.Advances()) AdvanceStage(progress);
  if (outcome.isWin && winEarnsKey) AddKey(progress);
  if (outcome.isWin && prize) RaiseGauge(progress);
  return progress;
}

// The user's fields are assigned, not incremented, so a change made to one of them after
// CalcProgressInfo is overwritten here.
void SaveProgress(const StageProgressCalcData& progress) {
  Data::UserData& user = User();
  user.StageIndex = progress.nextStageIndex;
  user.CupIndex = progress.nextCupIndex;
  user.CupPowerLevel = progress.nextCupPowerLevel;
  user.CupSpeedLevel = progress.nextCupSpeedLevel;
  user.KeyCount = progress.nextKeyCount;
  user.BonusPercent = progress.nextPercent;
  if (progress.isPercentBonus)
    GlobalModel::SetProgressPercentBonus(*progress.percentBonusDef, progress.nextPercentProgress);
  user.Coin = progress.nextCoin;
  GlobalModel::UserDataModel().Save();
}

}  // namespace App::Layer::Game
