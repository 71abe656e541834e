// Skins and coins from the shop and the reward stages.
#include "layer/StageSetup.h"
#include "play/FlowRun.h"

namespace {

using namespace testing;
using namespace App;
using Layer::Game::StageSetup::Skin;
using Layer::Game::StageSetup::WeaponSkin;

// Searches the node and everything below it for a name that begins with the given one. An inactive
// node ends the search in its branch, so a hidden skin does not count even if its own children are
// active.
bool HasPart(const Node& node, const std::string& name) {
  const auto hasIt = [&](const Node* child) { return HasPart(*child, name); };
  return node.IsActiveSelf() && (node.Name().starts_with(name) || std::ranges::any_of(node.Children(), hasIt));
}

class PrizeFlow : public FlowRun {
 protected:
  void ExpectFightsWith(const std::string& skin, const std::string& weapon) {
    BeginFight();
    // The skin is looked for in the body alone, but the weapon anywhere under the player.
    EXPECT_TRUE(HasPart(Player().Body(), Skin(skin).avatar)) << skin;
    EXPECT_TRUE(HasPart(Player().GetNode(), WeaponSkin(weapon).start)) << weapon;
  }
  std::vector<std::string> Owned(const char* list) { return Saved(list); }
};

// Whether the arena is played.
class PrizeFlowInEachMode : public PrizeFlow, public WithParamInterface<bool> {
 protected:
  // The level before a key is the boss's, which is index 3 in the arena and kBossWithKey on the
  // platforms. Otherwise level 1 will do in both modes.
  void StartWith(Json members, bool beforeKey = false) {
    const int level = !beforeKey ? 1 : GetParam() ? 3 : kBossWithKey;
    Start({.services = GetParam() ? Arena() : Example("preset-2"), .save = At(level, std::move(members))});
  }
};
INSTANTIATE_TEST_SUITE_P(, PrizeFlowInEachMode, Bool(),
                         [](const auto& info) { return info.param ? "Arena" : "Platform"; });

TEST_P(PrizeFlowInEachMode, RandomUnlocksArePaidForAndWornFromThenOn) {
  StartWith({{"Coin", 1000}});
  // Both prices are read before the first purchase, and the coins spent must match their sum.
  const int price = GlobalModel::GetRandomAvatarUnlockPrice() + GlobalModel::GetRandomWeaponAvatarUnlockPrice();
  OpenShop();
  for (const char* tab : {"Tabs/Button", "Tabs/Button (1)"}) {
    Press(tab);
    Press("RandomUnLockButton");
    Press(kCloseReveal);
  }
  Press(kShopBack);
  EXPECT_EQ(Saved("Coin"), 1000 - price);
  // The first entry of each list is what a new player owns, so the purchase is the second. A
  // missing one makes at() throw.
  const std::string skin = Owned("HavingAvatarNames").at(1), weapon = Owned("HavingWeaponNames").at(1);
  ExpectFightsWith(skin, weapon);

  // The second fight shows that the choice was saved and not just put on.
  Restart();
  ExpectFightsWith(skin, weapon);
}

TEST_P(PrizeFlowInEachMode, ChestsSaveEachPrizeAtOnce) {
  StartWith(WithoutGauge({{"KeyCount", 2}}), /*beforeKey=*/true);
  WinPlainly();
  Until(Mode::KeyChests);
  // The three keys are spent on arrival, before any chest is opened.
  EXPECT_EQ(Saved("KeyCount"), 0);

  // A player's first chest holds the best prize.
  OpenChest(4);
  // One skin and one weapon from the start, plus the prize, make three.
  EXPECT_EQ(Owned("HavingAvatarNames").size() + Owned("HavingWeaponNames").size(), 3);
  Press(kCloseReveal);
  for (int chest : {0, 8}) {
    const int coins = Saved("Coin");
    OpenChest(chest);
    EXPECT_GT(Saved("Coin"), coins);
  }
  Press("Bonus/Canvas/NoThanksButton");
  Until(Mode::Home);
  // The best prize was taken, so none is noted as left behind.
  EXPECT_TRUE(Saved("ActorBonusSkipCounts").empty() && Saved("WeaponBonusSkipCounts").empty());
  ExpectFightsWith(Saved("AvatarName"), Saved("WeaponAvatarName"));
}

TEST_P(PrizeFlowInEachMode, TheGaugesPrizeIsWornAndTheChestsFollowIt) {
  // At 99 percent any gain from the win fills the gauge, and the third key makes the chests due as
  // well.
  StartWith({{"KeyCount", 2}, {"BonusPercent", 99}}, /*beforeKey=*/true);
  // Read before the win, because once the prize has been handed over the gauge may offer another.
  const std::string prize = GlobalModel::GetCurrentPercentBonus()->Key;
  WinPlainly();
  Press("AdGetButton");
  WatchAd();
  UntilOffered(kCloseReveal);
  EXPECT_EQ(Saved("AvatarName"), prize);
  EXPECT_EQ(Saved("BonusPercent"), 0);
  Press(kCloseReveal);
  Until(Mode::KeyChests);
  // The chests must have replaced both the gauge's screen and the battle behind them.
  EXPECT_FALSE(Shows("PercentBonus") || Shows("GameWorld"));
  ExpectNotStuck();
}

TEST_F(PrizeFlow, ABestPrizeLeftInItsChestIsRememberedAtOnce) {
  // Owning one best prize, the player is no longer handed the next in the first chest.
  const Json save = WithoutGauge({{"KeyCount", 2}, {"HavingAvatarNames", {"stickman_blue", "samurai"}}});
  // Where the best prize lies depends on the seed, so seeds are tried until three chests miss it.
  for (uint64_t seed = 1; seed < 10; ++seed) {
    Start({.services = Arena(), .save = At(3, save), .seed = seed});
    WinPlainly();
    // The save begins with two skins and one weapon. A fourth item is therefore the best prize.
    const auto foundIt = [&] { return Owned("HavingAvatarNames").size() + Owned("HavingWeaponNames").size() > 3; };
    // Three keys open three chests, and there is no point in going on once the prize is found.
    for (int chest = 0; chest < 3 && !foundIt(); ++chest) OpenChest(chest);
    if (foundIt()) continue;

    Press("Bonus/Canvas/NoThanksButton");
    Until(Mode::Home);
    // Exactly one prize is noted as left behind, whether it is a skin or a weapon.
    EXPECT_EQ(Saved("ActorBonusSkipCounts").size() + Saved("WeaponBonusSkipCounts").size(), 1);
    return;
  }
  // Fails if no seed leaves the prize behind, since the rule would then have gone untested.
  FAIL() << "the best prize was always found";
}

TEST_F(PrizeFlow, TheChoiceOfOneComesOnceBeforeItsLevel) {
  Start({.services = Example("preset-2"), .save = At(7)});
  // Entry 2 of the list belongs to Cell2, and it is read before the choice changes what the player
  // owns.
  const std::string prize = GlobalModel::GetSelectGetNotHavingPrizeList().at(2).avatar_key;
  Press("StartButton");
  Press("SelectGrid/Cell2");
  EXPECT_EQ(Saved("AvatarName"), prize);
  // The level must not count as started while the prize is still on show.
  EXPECT_THAT(Heard("reports"), Not(Contains("level 8 started")));
  Press(kCloseReveal);
  ExpectFightsWith(prize, Settings().defaultWeaponAvatar);

  Restart();
  Press("StartButton");
  // The choice has been used up, so the battle follows within two frames even after a restart.
  EXPECT_LE(Until(Mode::Battle), 2);
}

TEST_F(PrizeFlow, TheShopOpensOverTheBattleOnTheTabOfWhatIsWorn) {
  Start({.services = Example("preset-2"),
         .save =
             At(kTwoPlatforms, {{"HavingWeaponNames", {"Lightsaber_blue", "flame"}}, {"WeaponAvatarName", "flame"}})});
  BeginFight();
  // Moves the level on to its second platform, so that a restart of the level by the shop would
  // show in the state below.
  KnockOutOpponents();
  OpenShop("WeaponIconButton");
  EXPECT_TRUE(Shows("SkinSelectUI/Canvas/SkinSelectPanel/SafeArea/Select/SelectArea/SPWeapon"));
  EXPECT_FALSE(Shows("GameWorld"));
  Press("Tabs/Button (1)");
  Press("Weapon/Page0/Cell0/Wrap/Button");
  Press(kShopBack);
  // The weapon changed in the shop must be in hand when the same battle goes on.
  ExpectFightsWith(Settings().defaultAvatar, "Lightsaber_blue");
  EXPECT_EQ(Do("state")["platform"], 1);
  EXPECT_EQ(Saved("WeaponAvatarName"), "Lightsaber_blue");
}

}  // namespace
