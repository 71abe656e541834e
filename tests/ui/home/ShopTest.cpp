/*
 * Plays the avatar shop by touches: opening it, turning pages, previewing, equipping and
 * unlocking. The tests look at three things that have to agree, namely the marks on the cells, the
 * model on the turntable and the lock or buttons around them. The helpers build the path of a cell
 * from its tab and index, and turn marks and page dots into short values to compare. Opening takes
 * time in the platform mode, so a test has to let the slide-in finish before its taps count.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/home/HomeRun.h"
#include "ui/home/shop/AvatarShowRoom.h"
#include "ui/home/shop/ShopStock.h"

namespace {

using namespace App;
using namespace App::Layer::Game;
using namespace App::Layer::Game::UI::AvatarSelect;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCellsPerPage = 8;
constexpr const char* kPanelLock = "SkinSelectPanel/SafeArea/Lock";
constexpr const char* kPanelBack = "SkinSelectPanel/SafeArea/BackButton";

class Shop : public HomeRun {
 protected:
  void Open() {
    Tap("SkinButton");
    // 35 frames are enough for the slide-in, which still blocks input after 15 and no longer does
    // after 30.
    Run(35);
  }
  // An index past the end throws instead of returning a wrong key.
  static std::string KeyOf(eSkinSelectMode tab, int index) { return ShopStock::ItemsOf(tab).at(index).key; }
  static std::string Cell(const std::string& tab, int index, const std::string& part) {
    // With eight cells to a page, item 9 is "Page1/Cell1" of its tab.
    return fmt::format("{}/Page{}/Cell{}/Wrap/{}", tab, index / kCellsPerPage, index % kCellsPerPage, part);
  }
  // The marks that a cell wears, whether or not its page is up.
  static std::vector<std::string> Marks(const std::string& tab, int index) {
    std::vector<std::string> marks;
    // The marks are returned in this order, so expected lists have to keep to it.
    for (const char* mark : {"ActiveFrame", "ActiveSubFrame", "Mask", "Lock", "Ad"}) {
      if (Commands::FindNode(Cell(tab, index, mark)).IsActiveSelf()) marks.emplace_back(mark);
    }
    return marks;
  }
  // Such as "o." for the first of two pages.
  static std::string Dots() {
    std::string dots;
    for (const Node* dot : Commands::FindNode("PagingDots/List").Children()) {
      dots += dot->Require("dot_enable").IsActiveSelf() ? 'o' : '.';
    }
    return dots;
  }
  static Node& Turntable(const std::string& path) { return Commands::FindNode("AvatarShowRoom").Require(path); }
  static std::string ModelOnTurntable() {
    return Turntable("Actors/pool").Child(0).Require("root/body").Child(0).Name();
  }
  static auto IsModelOf(const std::string& key) {
    // Just the start of the name is compared, so a suffix on the model's node does no harm.
    return testing::StartsWith(GlobalModel::AvatarListModel().GetAvatar(key)->avatar);
  }
};

TEST_F(Shop, TapsAndTheBackKeyWaitForTheSlideIn) {
  Start(kPlatform);
  Tap("SkinButton");
  Run(15);
  Tap("Tabs/Button (1)");
  // Halfway through the slide-in both inputs are dropped: the tab does not change and no request
  // is made.
  PressBack();
  EXPECT_TRUE(Shows("SelectArea/Skin"));
  EXPECT_THAT(Screens().requests, IsEmpty());

  Run(15);
  // The first key closes the shop. A frame later the second belongs to the home screen, which
  // passes it on as "back".
  PressBack();
  Run(1);
  PressBack();
  EXPECT_THAT(Screens().requests, ElementsAre("shop closed", "back"));
  EXPECT_FALSE(Shows("AvatarShowRoom") || Shows("SkinSelectUI"));
  EXPECT_TRUE(Shows("StartButton"));
}

TEST_F(Shop, ArrowsAndDotsTurnThePagesAndReopeningFindsTheEquippedItem) {
  // Index 8 is the first item of the second page, and owning it lets the tap further down equip
  // it.
  Start(kPlatform, [] { GlobalModel::UserDataModel().AddHavingAvatar(KeyOf(eSkinSelectMode::Actor, kCellsPerPage)); });
  Open();
  // The arrows stop at both ends: going back from the first page and forward from the last change
  // nothing.
  Tap("PrevButton");
  EXPECT_EQ(Dots(), "o.");
  Tap("NextButton");
  Tap("NextButton");
  EXPECT_EQ(Dots(), ".o");
  Tap(Cell("Skin", kCellsPerPage, "Button"));
  Tap(Commands::FindNode("PagingDots/List").Child(0).Path());
  EXPECT_EQ(Dots(), "o.");
  EXPECT_TRUE(Shows("Skin/Page0"));

  Tap(kPanelBack);
  Open();
  // The first page was up when the shop closed, so the second can appear just because the equipped
  // item is on it.
  EXPECT_EQ(Dots(), ".o");
  EXPECT_TRUE(Shows(Cell("Skin", kCellsPerPage, "ActiveFrame")));
  // The index one past the last item is a slot without content. This needs a last page that is not
  // full.
  const int itemCount = static_cast<int>(ShopStock::ItemsOf(eSkinSelectMode::Actor).size());
  EXPECT_FALSE(Shows(Cell("Skin", itemCount, "Button"))) << "an empty slot";
}

TEST_F(Shop, APreviewIsRememberedForItsKindUntilSomethingIsEquipped) {
  Start(kPlatform);
  Open();
  Tap("Tabs/Button (2)");
  Tap(Cell("SPSkin", 1, "Button"));
  // The item is not owned, so the tap previews it: it gets the secondary frame and keeps its lock,
  // while the equipped item keeps the main frame.
  EXPECT_THAT(Marks("SPSkin", 1), ElementsAre("ActiveSubFrame", "Mask", "Lock"));
  EXPECT_THAT(Marks("Skin", 0), ElementsAre("ActiveFrame"));
  EXPECT_TRUE(Shows(kPanelLock));
  EXPECT_FALSE(Shows("RandomUnLockButton"));
  EXPECT_EQ(Get<Image>("FrameBG/FrameBG").color, Get<Image>("Tabs/Button (2)").color);

  Tap("Tabs/Button (1)");
  // Weapons have a preview of their own, and none is active, so the lock goes and the turntable
  // swaps the actor for the weapon.
  EXPECT_FALSE(Shows(kPanelLock));
  EXPECT_TRUE(Turntable("Weapon/weapon").IsActiveSelf());
  EXPECT_FALSE(Turntable("Actors/pool").Child(0).IsActiveSelf());

  Tap("Tabs/Button");
  // Both actor tabs share one preview, so the special actor is still on the turntable here.
  // Equipping an owned one then drops it.
  EXPECT_TRUE(Shows(kPanelLock));
  EXPECT_THAT(ModelOnTurntable(), IsModelOf(KeyOf(eSkinSelectMode::SpActor, 1)));
  Tap(Cell("Skin", 0, "Button"));
  EXPECT_THAT(Marks("SPSkin", 1), ElementsAre("Mask", "Lock"));
  EXPECT_FALSE(Shows(kPanelLock));
  EXPECT_THAT(ModelOnTurntable(), IsModelOf(User().AvatarName));
}

TEST_F(Shop, TheArenaOpensAtOnceAndShowsNoLocks) {
  Start(kArena);
  Tap("SkinButton");
  // No frames are run before this tap, because the arena's shop has no slide-in to wait for.
  Tap(Cell("Skin", 1, "Button"));
  EXPECT_THAT(Marks("Skin", 1), ElementsAre("ActiveSubFrame", "Mask"));
  EXPECT_FALSE(Shows(kPanelLock));
}

TEST_F(Shop, CoinsMakeTheRandomUnlockPayableAndTheRevealCoversTheShop) {
  // The save is short by exactly the reward of one video, so the offer makes the price payable and
  // paying leaves 0.
  Start(kPlatform, [] { User().Coin = GlobalModel::GetRandomAvatarUnlockPrice() - GlobalModel::Settings().extraCoin; });
  Open();
  EXPECT_FALSE(CanPress("RandomUnLockButton") || Shows("Tabs/Button/Badge"));
  const int coinsBefore = User().Coin;
  Tap("GetCoinButton");
  // Ten frames in, the counter is still on its way from the old amount to the new one, while the
  // button already goes by the real amount.
  Run(10);
  EXPECT_THAT(std::stoi(TextOf("SafeArea/Coin/Count")),
              testing::AllOf(testing::Gt(coinsBefore), testing::Lt(User().Coin)));
  EXPECT_TRUE(CanPress("RandomUnLockButton") && Shows("Tabs/Button/Badge"));

  Tap("RandomUnLockButton");
  // The item expected from the unlock is the last of the tab, which is also why the second page is
  // up afterwards.
  const int bought = static_cast<int>(ShopStock::ItemsOf(eSkinSelectMode::Actor).size()) - 1;
  EXPECT_THAT(Marks("Skin", bought), ElementsAre("ActiveFrame"));
  EXPECT_EQ(Dots(), ".o");
  EXPECT_EQ(TextOf("SafeArea/Coin/Count"), "0") << "paying cuts the count-up short";
  EXPECT_THAT(Sounds(), testing::Contains("16_get_skin"));
  // The reveal lies over the shop's back button, so the tap is answered with an error.
  EXPECT_TRUE(Game().Answer(std::string("tap ") + kPanelBack).contains("error"));

  // After 38 frames the reveal still swallows the key, and after 46 it closes on it. That key must
  // not reach the shop below.
  Run(38);
  PressBack();
  EXPECT_TRUE(Shows("GetAvatarUIGrayoutPtP")) << "the key is swallowed during the fade-in";
  Run(8);
  PressBack();
  EXPECT_FALSE(Shows("GetAvatarUIGrayoutPtP"));
  EXPECT_THAT(Screens().requests, IsEmpty()) << "the shop stays open";
}

TEST_F(Shop, TheLastRandomItemTakesTheButtonAndTheBadgeWithIt) {
  Start(kArena, [] {
    User().Coin = 1'000'000;
    const auto weapons = ShopStock::ItemsOf(eSkinSelectMode::Weapon);
    // All weapons but one are owned, so a single purchase completes the tab. The actor tab keeps
    // its badge, as it still has something to buy.
    for (const auto& item : std::span(weapons).first(weapons.size() - 1))
      GlobalModel::UserDataModel().AddHavingWeapon(item.key);
  });
  Open();
  Tap("Tabs/Button (1)");
  Tap("RandomUnLockButton");
  Tap("CloseButton");
  EXPECT_FALSE(Shows("RandomUnLockButton") || Shows("Tabs/Button (1)/Badge"));
  EXPECT_TRUE(Shows("Tabs/Button/Badge"));
}

TEST_F(Shop, OffersDimWithoutAVideoAndAClaimedPrizeLosesItsMarks) {
  Start(R"({"ads": "none"})");
  const auto& prize =
      *std::ranges::find(GlobalModel::PercentBonusModel().Prizes, ePrizeType::Actor, &Data::PrizeDef::PrizeType);
  GlobalModel::SetProgressPercentBonus(prize, 1);
  const auto items = ShopStock::ItemsOf(eSkinSelectMode::SpActor);
  // The prize is looked up by key to find its cell, so the test does not depend on where it stands
  // in the tab.
  const int index = static_cast<int>(std::ranges::find(items, prize.Key, &ShopStock::Item::key) - items.begin());
  Open();
  Tap("Tabs/Button (2)");
  EXPECT_FALSE(CanPress("GetCoinButton"));
  EXPECT_THAT(Marks("SPSkin", index), ElementsAre("Mask", "Lock", "Ad"));
  EXPECT_EQ(Get<CanvasGroup>(Cell("SPSkin", index, "Ad/Content")).alpha, 0.25f);

  Screens().shop.Bought(eSkinKind::Actor, prize.Key);
  // Once claimed, the cell loses its lock and its offer but is not equipped, so no frame appears
  // either.
  EXPECT_THAT(Marks("SPSkin", index), IsEmpty());
  EXPECT_THAT(Marks("Skin", index), ElementsAre("Mask", "Lock")) << "the tab that lacks it is left alone";
}

TEST_F(Shop, RebuildingTwiceBeforeAPassIsSafe) {
  Start(kArena);
  Screens().shop.Open(eSkinSelectMode::Weapon);
  // No frame runs between the two calls, so the second rebuild meets what the first left
  // unfinished, and the tab asked for last has to win.
  Screens().shop.Open(eSkinSelectMode::SpWeapon);
  Run(2);
  EXPECT_TRUE(Shows("SPWeapon/Page0"));
  EXPECT_TRUE(Get<AvatarShowRoom>("AvatarShowRoom").IsWeaponMode());
}

TEST_F(Shop, TheTurntableTurnsOnlyWhileOpenAndAnUnknownKeyShowsTheDefault) {
  Start(kArena);
  Open();
  const Quat before = Turntable("Weapon/weapon").LocalRotation();
  Run(30);
  const Quat after = Turntable("Weapon/weapon").LocalRotation();
  // 30 frames turn the weapon by 42 degrees, or 1.4 a frame. That is well below 180, where the
  // angle between two rotations would stop growing.
  EXPECT_NEAR(Angle(before, after), 60 * 0.7f, 0.1f);

  Screens().shop.Preview(eSkinKind::Actor, "nobody");
  Screens().Reveal(eSkinKind::Weapon, "nothing", true);
  // Each unknown key logs one error that names it. They are taken here, since Stop would count
  // them as failures.
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(testing::HasSubstr("nobody"), testing::HasSubstr("nothing")));
  EXPECT_THAT(ModelOnTurntable(), IsModelOf(GlobalModel::Settings().defaultAvatar));

  Tap("CloseButton");
  Tap(kPanelBack);
  const Quat closed = Turntable("Weapon/weapon").LocalRotation();
  Run(10);
  // With the reveal and the shop closed the rotation must be exactly the same, so the turntable
  // does no work in the background.
  EXPECT_EQ(Turntable("Weapon/weapon").LocalRotation(), closed);
}

}  // namespace
