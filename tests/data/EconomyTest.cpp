/*
 * Checks the arithmetic of prices and coins and the rules that pick the next prize. The first
 * tests use setting models built in place and plain stage functions. The Economy tests write small
 * tables, load them, then change the player's record and ask GlobalModel again. Answers follow the
 * record as it stands, so an assertion depends on the changes made above it.
 */
#include <climits>

#include "data/TableRun.h"

namespace App {
namespace {

using GlobalModel::User;
using Layer::Game::BonusData;
using testing::ElementsAre;

TEST(Prices, GrowWithEachPurchase) {
  const Data::SettingDataModel model{
      {.randomUnlockSkinPrice = 500, .randomUnlockSkinAddPrice = 100, .inkLevelPrice = 100, .inkLevelAddPrice = 50}};
  // The argument is the level being bought. Level 2 is the first purchase and costs the base
  // price; level 4 costs 100 + 2 * 50.
  EXPECT_EQ(model.InkLevelUpPrice(2), 100);
  EXPECT_EQ(model.InkLevelUpPrice(4), 200);
  // Here the argument is the number of skins bought so far, and a negative one counts as none. The
  // increments add up: three purchases give 500 + 100 * (1 + 2 + 3) = 1100.
  EXPECT_EQ(model.RandomUnlockSkinPrice(-2), 500);
  EXPECT_EQ(model.RandomUnlockSkinPrice(3), 1100);
  EXPECT_EQ(model.WinCoinAd(3, 2, 1, 0, 0), 420);
  EXPECT_EQ(model.LoseBaseCoin(0, 0, 2, 1), 66);

  // Results stop at INT_MAX; a wrapped sum would turn into a negative price or reward.
  EXPECT_EQ(model.InkLevelUpPrice(INT_MAX), INT_MAX);
  EXPECT_EQ(model.RandomUnlockSkinPrice(INT_MAX), INT_MAX);
  EXPECT_EQ(model.WinBaseCoin(INT_MAX, INT_MAX, INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(model.WinCoinAd(INT_MAX, 0, 0, 0, 0), INT_MAX);
}

TEST(FieldOfView, FallsBackToTheFirstPresetAndThenTheDefault) {
  const Data::SettingDataModel model{{.fov = {40, 0, 35}}};
  // Preset 1 is 0 and preset 5 does not exist, so both take the first value, 40.
  EXPECT_THAT((std::vector{model.GetFov(1), model.GetFov(2), model.GetFov(5)}), ElementsAre(40, 35, 40));
  EXPECT_EQ((Data::SettingDataModel{{.fov = {-1}}}.GetFov(0)), 39.9f);
}

TEST(Stages, SplitIntoCupsOfFour) {
  using GlobalModel::CupAndStage;
  // Index versions count from 0 and Num versions from 1, in the argument as well as the result. So
  // 8 as an index is the first stage of the third cup, but 8 as a number is the last stage of the
  // second.
  EXPECT_EQ(GlobalModel::GetUserCupIndexAndStageIndexFromTotalStageIndex(7), (CupAndStage{1, 3}));
  EXPECT_EQ(GlobalModel::GetUserCupNumAndStageNumFromTotalStageIndex(8), (CupAndStage{3, 1}));
  EXPECT_EQ(GlobalModel::GetCupIndexAndStageIndexFromTotalStageNum(8), (CupAndStage{1, 3}));
  EXPECT_EQ(GlobalModel::GetCupNumAndStageNumFromTotalStageNum(1), (CupAndStage{1, 1}));
}

using Economy = TableRun;

TEST_F(Economy, OnlyBoughtRandomSkinsRaiseTheUnlockPrice) {
  File("settings/Setting") = {{"randomUnlockSkinPrice", 100}, {"randomUnlockSkinAddPrice", 10}};
  AddRows("settings/ActorAvatarList", "actor_avatar_def", {{{0, "retired"}, {2, "0"}, {3, "1"}, {4, "1"}}});
  Load();
  // The file assigned above has just two keys, so a key that is left out does not leave its
  // setting empty.
  EXPECT_EQ(GlobalModel::Settings().winAdLotteryDataList.size(), 3u);
  EXPECT_FALSE(GlobalModel::AvatarListModel().IsSpAvatar("retired"));

  // Neither of these two skins moves the price from its base of 100, which the 100 coins of a new
  // record just cover.
  User().HavingAvatarNames.insert(User().HavingAvatarNames.end(), {"samurai", "retired"});
  EXPECT_EQ(GlobalModel::GetRandomAvatarUnlockPrice(), 100);
  EXPECT_TRUE(GlobalModel::IsEnoughCoinForBuyRandomAvatar());
  // The starting skin is not counted as bought, so this is two purchases: 100 + 10 * (1 + 2).
  User().HavingAvatarNames = {"stickman_blue", "ninja", "pirate"};
  EXPECT_EQ(GlobalModel::GetRandomAvatarUnlockPrice(), 130);
  EXPECT_FALSE(GlobalModel::IsEnoughCoinForBuyRandomAvatar());

  for (const auto* skin : GlobalModel::AvatarListModel().GetRandomUnlockActor()) {
    GlobalModel::UserDataModel().AddHavingAvatar(skin->avatarKey);
  }
  EXPECT_TRUE(GlobalModel::IsHavingAllRandomAvatar());
  EXPECT_FALSE(GlobalModel::IsHavingAllRandomAnyAvatar());
}

TEST_F(Economy, ABestPrizeThatIsPassedOverGoesToTheBackOfTheQueue) {
  SetRows("settings/BonusTable", "bonus_best_def",
          {{{0, "-1"}, {1, "500"}, {2, "coin"}},
           {{1, "alien"}, {2, "actor"}},
           {{1, "nothing"}, {2, "Actor"}},
           {{1, "flame"}, {2, "weapon"}}});
  SetRows("settings/BonusTable", "bonus_coin_table_def", {{{1, "5"}}});
  Load();
  Data::UserDataModel& user = GlobalModel::UserDataModel();
  // The best prize is the last entry of the table. The cast drops the flag that BonusData adds.
  const auto best = [] { return static_cast<Data::PrizeData>(GlobalModel::GetCurrentBonusTable().back()); };

  EXPECT_THAT(GlobalModel::GetCurrentBonusTable(),
              ElementsAre(BonusData{{.coin = 5}, false}, BonusData{{.avatar_key = "alien"}, true}));
  user.AddSkipBonusActor("alien");
  // The prize with the fewest skips comes next. One skip puts alien behind flame, and INT_MAX
  // skips put flame behind alien again.
  EXPECT_EQ(best().weapon_avatar_key, "flame");
  User().WeaponBonusSkipCounts = {{"flame", INT_MAX}};
  EXPECT_EQ(best().avatar_key, "alien");

  EXPECT_TRUE(GlobalModel::IsNotHavingBestBonus());
  user.AddHavingAvatar("alien");
  // This turns false once alien is owned, although flame is not owned yet.
  EXPECT_FALSE(GlobalModel::IsNotHavingBestBonus());
  user.AddHavingWeapon("flame");
  // With both skins owned, the 500 coins are what remains.
  EXPECT_EQ(best(), Data::PrizeData{.coin = 500});
}

TEST_F(Economy, TheGaugeMovesOnFromPrizesThatAreOwnedOrFull) {
  SetRows("settings/PercentBonus", "percent_bonus_def",
          {{{1, "9"}, {2, "coin"}},
           {{1, "hero"}, {2, "actor"}},
           {{1, "thunder"}, {2, "weapon"}},
           {{1, "shark"}, {2, "actor"}}});
  Load();
  GlobalModel::UserDataModel().AddHavingAvatar("hero");
  // The coin row and the owned hero are passed over, so this fills thunder. Setting it again
  // replaces the entry, and at 1 the gauge moves on to shark.
  GlobalModel::SetProgressPercentBonus(*GlobalModel::GetCurrentPercentBonus(), 0.9f);
  EXPECT_EQ(GlobalModel::GetProgressPercentBonus(GlobalModel::GetCurrentPercentBonus()), 0.9f);
  GlobalModel::SetProgressPercentBonus(*GlobalModel::GetCurrentPercentBonus(), 1);
  EXPECT_THAT(User().Percent_WeaponBonusProgress, ElementsAre(Data::BonusProgress{"thunder", 1}));
  EXPECT_EQ(GlobalModel::GetCurrentPercentBonus()->Key, "shark");

  GlobalModel::SetProgressPercentBonus(*GlobalModel::GetCurrentPercentBonus(), 1);
  EXPECT_EQ(GlobalModel::GetCurrentPercentBonus(), nullptr);
  const auto full = [](std::string_view) { return 1.f; };
  // The last full prize is thunder and not the later shark, because the callback given here
  // reports progress for weapons.
  EXPECT_EQ(GlobalModel::PercentBonusModel().GetLast100PercentNotHavingPercentBonus({}, {}, full, {})->Key, "thunder");
}

TEST_F(Economy, ChooseOneOffersTheEarliestEventLeftAndNoOwnedSkin) {
  SetRows(kDesign, "select_get_level_def",
          {{{0, "late"}, {1, "10"}}, {{0, "first"}, {1, "4"}}, {{0, "tie"}, {1, "4"}}});
  SetRows(kDesign, "select_get_def",
          {{{1, "unicorn"}, {2, "actor"}}, {{1, "50"}, {2, "coin"}}, {{1, "shuriken"}, {2, "weapon"}}, {{1, "?"}}});
  Load();
  // Stage 3 of cup 0 is total index 3, one short of the earliest event at 4. Cup 2 makes it 2 * 4
  // + 3 = 11, past all three.
  User().StageIndex = 3;
  EXPECT_EQ(GlobalModel::FindCurrentSelectGetEventName(), std::nullopt);
  User().CupIndex = 2;
  // The loop ends because an event that is recorded as done is not found again. Equal levels keep
  // their order in the sheet.
  while (const auto event = GlobalModel::FindCurrentSelectGetEventName())
    User().SelectGetEventProgress.push_back(*event);
  EXPECT_THAT(User().SelectGetEventProgress, ElementsAre("first", "tie", "late"));

  GlobalModel::UserDataModel().AddHavingAvatar("unicorn");
  EXPECT_THAT(GlobalModel::GetSelectGetNotHavingPrizeList(),
              ElementsAre(Data::PrizeData{.coin = 50}, Data::PrizeData{.weapon_avatar_key = "shuriken"}));
}

}  // namespace
}  // namespace App
