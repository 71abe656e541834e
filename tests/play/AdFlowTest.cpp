// Every ad that the game shows, however it ends.
#include "play/AdFlow.h"

namespace {

using namespace testing;

// One row of either suite below. Interstitials leave placement and raises null, and button is null
// where the ad comes without a press.
struct Offer {
  const char* name;
  void (AdFlow::*reach)();
  const char* button;
  const char* placement = nullptr;
  const char* raises = nullptr;  // a member of Possessions
};

// GoogleTest builds the test names from these, so they must be unique within a suite and free of
// spaces and punctuation.
const auto kOfferName = [](const TestParamInfo<Offer>& info) { return info.param.name; };
void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.name; }

class RewardedAd : public AdFlow, public WithParamInterface<Offer> {
 protected:
  // Gives the possessions once the screen has settled.
  Json Reach(const char* adSupply) {
    // Has to come before the road, because Begin copies supply into the services when the game
    // starts.
    supply = adSupply;
    (this->*GetParam().reach)();
    // Without ads the button may not be offered at all, and waiting for it would end in an
    // exception. A fixed 300 frames lets the screen settle instead.
    if (supply == "none") {
      Run(300);
    } else {
      UntilOffered(GetParam().button);
    }
    // Reading the journal empties it, so the tests count only the ads that come after this point.
    Heard("ads");
    return Possessions();
  }
  // Long enough for a count-up to end and be saved.
  Json PossessionsAfterAnswer() {
    AwaitAnswer();
    Run(65);
    return Possessions();
  }
};

INSTANTIATE_TEST_SUITE_P(
    , RewardedAd,
    Values(Offer{"Roulette", &AdFlow::ToRoulette, AdFlow::kWinAd, "EndLevel_Winnings", "Coin"},
           Offer{"Skip", &AdFlow::ToLoss, AdFlow::kSkipAd, "Skip_Level", "StageIndex"},
           Offer{"Percent", &AdFlow::ToGauge, "AdPercentAddButton", "Skin_Progression", "BonusPercent"},
           Offer{"GaugePrize", &AdFlow::ToFullGauge, "AdGetButton", "Unlock_Skin", "HavingAvatarNames"},
           Offer{"Keys", &AdFlow::ToLastKeySpent, "Bonus/Canvas/AdButton", "Extra_Keys", "outOfKeys"},
           Offer{"ShopCoins", &AdFlow::ToShop, "GetCoinButton", "Shop_Money", "Coin"},
           Offer{"ShopSkin", &AdFlow::ToShop, AdFlow::kEarnedSkin, "Shop_Skin", "HavingAvatarNames"},
           Offer{"TotalLevel", &AdFlow::ToLastAffordableLevel, "AdLevelUpTotalButton", "Power_Upgrade",
                 "TotalUserLevel"},
           Offer{"Ink", &AdFlow::ToLastAffordableInk, "AdLevelUpInkButton", "Ink_Upgrade", "InkLevel"},
           Offer{"Ally", &AdFlow::ToArenaBoss, "BuyFriend/BuyFriend", "Extra_Ally", "allies"}),
    kOfferName);

// The button is pressed twice on one road, so closing the ad early must also leave the offer
// standing. Both showings are in the journal at the end, hence Times(2).
TEST_P(RewardedAd, GivesNothingWhenClosedEarlyAndItsRewardWhenWatched) {
  const Json before = Reach("fill");
  Press(GetParam().button);
  CloseAdEarly();
  EXPECT_EQ(PossessionsAfterAnswer(), before);

  Press(GetParam().button);
  WatchAd();
  EXPECT_NE(PossessionsAfterAnswer().at(GetParam().raises), before.at(GetParam().raises));
  EXPECT_THAT(Heard("ads"), Contains(std::string("rewarded shown ") + GetParam().placement).Times(2));
  ExpectNotStuck();
}

TEST_P(RewardedAd, GivesNothingWhenItFailsOrThereIsNone) {
  for (const char* adSupply : {"fail", "none"}) {
    SCOPED_TRACE(adSupply);
    const Json before = Reach(adSupply);
    // With "fail" the button is there and the ad breaks down after the press. With "none" it may
    // be absent, and Press would wait in vain and throw.
    if (CanPress(GetParam().button)) Press(GetParam().button);
    EXPECT_EQ(PossessionsAfterAnswer(), before);
    // A failed ad leaves one entry and a missing supply leaves none. The comparison uses supply,
    // which Reach has set, because adSupply is a plain pointer and == would compare addresses.
    EXPECT_THAT(Heard("ads"), SizeIs(supply == "fail" ? 1 : 0));
    ExpectNotStuck();
  }
}

class Interstitial : public AdFlow, public WithParamInterface<Offer> {};

INSTANTIATE_TEST_SUITE_P(, Interstitial,
                         Values(Offer{"Roulette", &AdFlow::ToRoulette, AdFlow::kWinNoThanks},
                                Offer{"Skip", &AdFlow::ToLoss, AdFlow::kSkipNoThanks},
                                Offer{"Percent", &AdFlow::ToGauge, "NoThanksAdPercentAdd"},
                                Offer{"GaugePrize", &AdFlow::ToFullGauge, "NoThanksGet"},
                                Offer{"Keys", &AdFlow::ToLastKeySpent, "Bonus/Canvas/NoThanksButton"},
                                Offer{"Jump", &AdFlow::ToJump, nullptr}),
                         kOfferName);

TEST_P(Interstitial, ComesOnceAndTheGameGoesOnEvenIfItFails) {
  // The first pair is spelled out to fix the element type, which the second pair of braces then
  // takes on.
  for (const auto& [adSupply, outcome] : {std::pair{"fill", "interstitial shown"}, {"fail", "interstitial failed"}}) {
    supply = adSupply;
    (this->*GetParam().reach)();
    // The jump has no button: its ad comes between two platforms, and ToJump has already outwaited
    // the pacing.
    if (GetParam().button) {
      OutwaitPacing();
      Press(GetParam().button);
    }
    ExpectNotStuck();
    // Read only after the bot has gone on into the next fight, so a second interstitial on the way
    // there would fail this too.
    EXPECT_THAT(Heard("ads"), Contains(outcome).Times(1));
  }
}

TEST_F(AdFlow, OnlyTheLastOfTheScreensAfterAWinShowsAnInterstitial) {
  Start({.services = Arena(), .save = At(3, {{"KeyCount", 2}})});
  // Done before the win, so that the silence checked at the chests cannot be put down to pacing.
  OutwaitPacing();
  WinPlainly();
  Press("NoThanksAdPercentAdd");
  Until(Mode::KeyChests);
  // This also clears the journal. The interstitial found at the end must therefore have come after
  // the chests were reached.
  EXPECT_THAT(Heard("ads"), Not(Contains("interstitial shown")));
  ExpectNotStuck();
  EXPECT_THAT(Heard("ads"), Contains("interstitial shown"));
}

// The four seconds between an ad's close and its answer are the player's.
TEST_F(AdFlow, TheShopMayBeLeftOrAskedAgainBeforeTheAnswer) {
  // The buttons in meanwhile are pressed in that order between the ad's close and its answer. The
  // last row leaves the shop and opens it again.
  const struct {
    const char* watched;
    std::vector<const char*> meanwhile;
    const char* raises;
  } kOrders[] = {
      {"GetCoinButton", {kShopBack}, "Coin"},
      {kEarnedSkin, {kShopBack}, "HavingAvatarNames"},
      {kEarnedSkin, {"GetCoinButton", kShopBack}, "HavingAvatarNames"},
      {"GetCoinButton", {kEarnedSkin, kShopBack, "SkinButton"}, "Coin"},
  };
  for (const auto reach : {&AdFlow::ToShop, &AdFlow::ToShopOverBattle}) {
    for (const auto& [watched, meanwhile, raises] : kOrders) {
      // The inner parentheses make a std::string first. Without them the two literals' pointers
      // would be added, which does not compile.
      SCOPED_TRACE(watched + (", then " + PrintToString(meanwhile)));
      (this->*reach)();
      const Json before = Saved(raises);
      Press(watched);
      WatchAd();
      for (const char* button : meanwhile) Press(button);
      // The presses above use up part of the 120 frames before the answer. If they took longer,
      // the reward would already be saved and the check below would prove nothing.
      ASSERT_EQ(Saved(raises), before) << "the answer came too soon for this test";
      AwaitAnswer();
      EXPECT_NE(Saved(raises), before);
      ExpectNotStuck();
    }
  }
}

TEST_F(AdFlow, ALevelUpThatArrivesInTheBattleLeavesTheHomeScreenHidden) {
  ToLastAffordableInk();
  Press("AdLevelUpInkButton");
  WatchAd();
  Press("StartButton");
  // The paid press on the road made it 2. The ad's level is still to come here, and brings 3 once
  // the battle is under way.
  EXPECT_EQ(Saved("InkLevel"), 2);
  AwaitAnswer();
  EXPECT_EQ(Saved("InkLevel"), 3);
  EXPECT_FALSE(Shows("HomeUI"));
}

}  // namespace
