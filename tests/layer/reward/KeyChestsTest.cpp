/*
 * Drives the chest stage with real taps: three keys open three chests of nine, and a video watched
 * to its end gives three more. The tests launch the stages, show a prize table, and then judge by
 * the lit keys, the buttons that can be pressed and the prizes granted. Paths are relative to the
 * folder set in the fixture's constructor, and Launch has to come before Show, since it finds the
 * stages.
 */
#include "data/GlobalModel.h"
#include "effect/pool/BonusCoinEffect.h"
#include "layer/reward/RewardStagesTest.h"
#include "ui/common/Amounts.h"
#include "ui/reward/chests/Siblings.h"

namespace App::Layer::Game {
namespace {

using namespace testing;

class KeyChestsTest : public RewardStagesTest {
 protected:
  KeyChestsTest() { folder = "Bonus/"; }

  void Show(const std::vector<BonusData>& prizes = GlobalModel::GetCurrentBonusTable(), bool bestFirst = true) {
    stages->ShowChests(prizes, bestFirst);
    game->RunFrames(2);
  }
  void TapChest(int index) { Tap(SiblingName("Canvas/SelectList/Button", index)); }
  // Waits once, after the third tap, long enough for the results to show and the next buttons to
  // appear.
  void OpenThreeFrom(int first) {
    for (int i = first; i < first + 3; ++i) TapChest(i);
    game->RunFrames(kSettleFrames);
  }
  int LitKeys() const {
    int lit = 0;
    for (int i = 0; i < 3; ++i) lit += IsShown(SiblingName("Canvas/KeyList/Cell", i) + "/Enable");
    return lit;
  }
};

TEST_F(KeyChestsTest, TwoVideosOpenAllNineChestsAndTheNextStageStartsAfresh) {
  Launch();
  Show();
  EXPECT_FALSE(stages->isWorldShown);
  EXPECT_THAT(Choices(), IsEmpty());

  // Chests 0 to 2, then 3 to 5: each round spends all three keys and a video refills them, which
  // leaves the last three keys for chests 6 to 8.
  for (int first : {0, 3}) {
    OpenThreeFrom(first);
    EXPECT_EQ(LitKeys(), 0);
    EXPECT_THAT(Choices(), UnorderedElementsAre("AdButton", "NoThanksButton"));
    WatchVideo("Canvas/AdButton");
    EXPECT_EQ(LitKeys(), 3);
    EXPECT_THAT(Choices(), IsEmpty());
  }
  OpenThreeFrom(6);

  const std::vector<BonusData> table = GlobalModel::GetCurrentBonusTable();
  EXPECT_THAT(stages->granted, UnorderedElementsAreArray(std::vector<Data::PrizeData>(table.begin(), table.end())));
  // The table keeps its best prize last, so with bestFirst the first chest opened has to give the
  // table's last entry.
  EXPECT_EQ(stages->granted.front(), Data::PrizeData(table.back())) << "the best prize comes first";
  EXPECT_EQ(TextAt("Canvas/Size/Coin/Count"), UI::GroupThousands(GlobalModel::User().Coin));
  EXPECT_THAT(Choices(), ElementsAre("NextButton"));
  Tap("Canvas/NextButton");
  EXPECT_TRUE(stages->isWorldShown);

  game->RunFrames(1);
  // Empties the list while keeping the old order, so that the second showing is counted from zero
  // and can be compared with the first.
  const auto firstOrder = std::exchange(stages->granted, {});
  Show(table, false);
  EXPECT_TRUE(IsShown("Anchor/CellList/Icon/Box"));
  OpenThreeFrom(0);
  EXPECT_THAT(stages->granted, AllOf(SizeIs(3), Not(ElementsAreArray(firstOrder.data(), 3))));
}

TEST_F(KeyChestsTest, AChestOpensOnceAndOnlyForAKey) {
  Launch();
  Show();
  TapChest(4);
  // The second tap on the same chest must not cost a key: 3 - 1 leaves 2.
  TapChest(4);
  EXPECT_EQ(LitKeys(), 2);
  game->RunFrames(5);
  EXPECT_FALSE(IsShown("Anchor/CellList/Icon (4)/Result")) << "14 fixed steps in";
  game->RunFrames(1);
  EXPECT_TRUE(IsShown("Anchor/CellList/Icon (4)/Result"));
  EXPECT_FALSE(IsShown("Anchor/CellList/Icon (4)/Result/CountTexts/Main")) << "a skin has no count";

  // Two keys are left, so chests 0 and 1 open and the tap on chest 2 finds none. With chest 4 that
  // makes three prizes, and the box of chest 2 stays.
  OpenThreeFrom(0);
  EXPECT_THAT(stages->granted, SizeIs(3));
  EXPECT_TRUE(IsShown("Anchor/CellList/Icon (2)/Box"));
}

TEST_F(KeyChestsTest, TheAmountChoosesTheBurstAndAShortTableWithoutABestPrizeCanBeLeft) {
  Launch();
  // Both sides of each limit: up to 100 coins is low, 101 to 500 is mid, and 501 is high.
  for (auto [coins, burst] : {std::pair{100, "CoinsLow"}, {101, "CoinsMid"}, {500, "CoinsMid"}, {501, "CoinsHigh"}}) {
    Show({{{.coin = coins}}});
    // With a single prize in the table, chest 5 gives nothing and costs no key; the prize comes
    // from chest 0.
    TapChest(5);
    EXPECT_EQ(LitKeys(), 3);
    TapChest(0);
    game->RunFrames(30);
    EXPECT_EQ(TextAt("Anchor/CellList/Icon/Result/CountTexts/Main"), fmt::format("x{}", coins));
    EXPECT_TRUE(At("BonusCoinEff/working").Child(0).Require(burst).IsActiveSelf()) << coins;
    ASSERT_THAT(Choices(), ElementsAre("NextButton")) << "keys are left, but no prize";
    Tap("Canvas/NextButton");
    game->RunFrames(1);
  }
}

TEST_F(KeyChestsTest, AVideoClosedEarlyGivesNoKeysAndTheOfferReturns) {
  Launch();
  Show();
  OpenThreeFrom(0);
  WatchVideo("Canvas/AdButton", false);
  EXPECT_EQ(LitKeys(), 0);
  EXPECT_THAT(Choices(), UnorderedElementsAre("AdButton", "NoThanksButton"));

  // Delivers a video's result by hand while no video is pending, so the three keys must not be
  // added.
  stages->chests.KeyAddAdResult(true, 3);
  EXPECT_EQ(LitKeys(), 0) << "nobody was waiting for that result";
}

TEST_F(KeyChestsTest, WithoutAdsTheOfferCanOnlyBeDeclined) {
  Launch("rewards-arena", "none");
  Show();
  OpenThreeFrom(0);
  EXPECT_THAT(Choices(), ElementsAre("NoThanksButton"));
  Tap("Canvas/NoThanksButton");
  EXPECT_TRUE(stages->isWorldShown);
}

TEST_F(KeyChestsTest, FailingAdsLeaveAWayOut) {
  Launch("rewards", "fail");
  Show();
  OpenThreeFrom(0);
  Tap("Canvas/AdButton");
  game->RunFrames(kSettleFrames * 2);
  EXPECT_EQ(LitKeys(), 0);

  // The first refusal need not lead out at once, so a second is allowed; the loop ends as soon as
  // the world is shown.
  for (int tries = 0; tries < 2 && !stages->isWorldShown; ++tries) {
    Tap("Canvas/NoThanksButton");
    game->RunFrames(kSettleFrames);
  }
  EXPECT_TRUE(stages->isWorldShown);
}

}  // namespace
}  // namespace App::Layer::Game
