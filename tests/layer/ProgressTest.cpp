/*
 * Ends levels with different outcomes and checks what the save holds afterwards. Finish first
 * calculates the progress from the save and the outcome, then writes it back; it returns the
 * calculated values, so a test can compare them with the saved ones. The tests set the fields they
 * care about in User before each call.
 */
#include <climits>

#include "data/GlobalModel.h"
#include "layer/StageProgress.h"
#include "support/TestRun.h"

namespace App::Layer::Game {
namespace {

using namespace testing;
using GlobalModel::Settings;
using GlobalModel::User;

const LevelOutcome kWin{.isWin = true};
const LevelOutcome kLoss{};
const LevelOutcome kSkip{.loseSkipByAd = true};

class ProgressTest : public TestRun {
 protected:
  ProgressTest() { GlobalModel::Init(false, 0); }

  static StageProgressCalcData Finish(const LevelOutcome& outcome, bool keyLevel = false) {
    const StageProgressCalcData progress = CalcProgressInfo(outcome, keyLevel);
    SaveProgress(progress);
    return progress;
  }
};

TEST_F(ProgressTest, TheFourthStageEndsTheCupAndMeasuresTheNextAgainstThePlayer) {
  const struct {
    LevelOutcome outcome;
    int stage;
    std::array<int, 4> cupStagePowerSpeed;
  } kCases[] = {
      {kWin, 2, {1, 3, 2, 3}},
      {kWin, 3, {2, 0, 7, 8}},
      {kSkip, 3, {2, 0, 7, 8}},
      {kLoss, 3, {1, 3, 2, 3}},
  };
  for (const auto& [outcome, stage, expected] : kCases) {
    // The fields are named here with speed before power, while the array compared below holds cup,
    // stage, power, speed. Stage 3 is the fourth: a win or a skip there leads to cup 2, stage 0,
    // and the cup takes over the player's own 7 and 8. A loss leaves everything as it was.
    User() = {
        .CupIndex = 1, .StageIndex = stage, .CupSpeedLevel = 3, .CupPowerLevel = 2, .SpeedLevel = 8, .PowerLevel = 7};
    Finish(outcome);
    EXPECT_EQ((std::array{User().CupIndex, User().StageIndex, User().CupPowerLevel, User().CupSpeedLevel}), expected);
  }
}

TEST_F(ProgressTest, OnlyAWonKeyLevelGivesAKeyAndTheThirdOpensTheChests) {
  const struct {
    LevelOutcome outcome;
    bool keyLevel;
    int keys, keysAfter;
    bool chests;
  } kCases[] = {
      {kWin, true, 1, 2, false},  {kWin, true, 2, 0, true},   {kWin, false, 2, 2, false},
      {kSkip, true, 2, 2, false}, {kLoss, true, 2, 2, false},
  };
  for (const auto& [outcome, keyLevel, keys, keysAfter, chests] : kCases) {
    User().KeyCount = keys;
    // Two keys and a third make a full set: the chests open and the count returns to 0. A skip or
    // a loss on a key level leaves the two keys alone.
    EXPECT_EQ(Finish(outcome, keyLevel).isBonus, chests);
    EXPECT_EQ(User().KeyCount, keysAfter);
  }
}

TEST_F(ProgressTest, WinsFillTheGaugeWhichThenTurnsToTheNextPrize) {
  // Kept from the start, because filling the gauge makes another prize the current one.
  const Data::PercentBonusDef* prize = GlobalModel::GetCurrentPercentBonus();
  EXPECT_FALSE(Finish(kSkip).isPercentBonus);
  EXPECT_TRUE(Finish(kWin).isPercentBonus);
  EXPECT_EQ(User().BonusPercent, Settings().percentUp);
  // The prize stores its progress as a fraction from 0 to 1, the save as a number up to
  // percentMax.
  EXPECT_FLOAT_EQ(GlobalModel::GetProgressPercentBonus(prize) * Settings().percentMax, Settings().percentUp);

  User().BonusPercent = Settings().percentMax - 1;
  const StageProgressCalcData filled = Finish(kWin);
  EXPECT_EQ(filled.percent, Settings().percentMax - 1);
  // The calculated value stops at the maximum, so that a full gauge can be shown, while the save
  // already starts again at 0.
  EXPECT_EQ(filled.nextPercentWithoutResetOnMax, Settings().percentMax);
  EXPECT_EQ(User().BonusPercent, 0);
  EXPECT_EQ(GlobalModel::GetProgressPercentBonus(prize), 1);
  EXPECT_NE(GlobalModel::GetCurrentPercentBonus(), prize);
}

TEST_F(ProgressTest, TheGaugeRestsOnceNoPrizeIsLeft) {
  // A progress of 1 marks a prize as won. With none left a win must not touch the 7 set below.
  for (const auto& prize : GlobalModel::PercentBonusModel().Prizes) GlobalModel::SetProgressPercentBonus(prize, 1);
  User().BonusPercent = 7;
  EXPECT_FALSE(Finish(kWin).isPercentBonus);
  EXPECT_EQ(User().BonusPercent, 7);
}

TEST_F(ProgressTest, TheMultiplierCountsOnlyForAWinWhoseAdWasWatched) {
  // Four different counts, so that a mix-up of two rates is likely to change the sum.
  const LevelTally tally{.enemyKilledCount = 2, .brokenVaultCount = 3, .damageVaultCount = 5, .brokenBonusCount = 7};
  const int extras = 2 * Settings().enemyKilledCoin + 3 * Settings().breakVaultCoin + 5 * Settings().damageVaultCoin +
                     7 * Settings().breakBonusCoin;
  const std::pair<LevelOutcome, int> kCases[] = {
      {{true, tally, true, 4}, (Settings().winCoin + extras) * 4},
      {{true, tally, false, 4}, Settings().winCoin + extras},
      {{false, tally, true, 4, true}, Settings().loseCoin + extras},
  };
  for (const auto& [outcome, coins] : kCases) {
    // Starting from 1 and not 0 shows that the coins are added to the save and do not replace it.
    User().Coin = 1;
    Finish(outcome);
    EXPECT_EQ(User().Coin, 1 + coins);
  }
  // One coin below the largest int: the win has to stop at the limit, where a plain addition would
  // overflow.
  User().Coin = INT_MAX - 1;
  Finish(kWin);
  EXPECT_EQ(User().Coin, INT_MAX);
}

}  // namespace
}  // namespace App::Layer::Game
