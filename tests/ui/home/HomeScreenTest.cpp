/*
 * Plays the home screen in both of its modes, the platform one and the arena one, and checks its
 * level-up buttons, cup bar, options and popups. Tests change the save or tap a button, let some
 * frames pass for the animation, and then read what is visible. Requests that leave the screen are
 * collected by the scene in a list, which shows what got through and in which order. Sounds and
 * errors are taken as they are read, so a test empties them before the step it wants to observe.
 */
#include "engine/anim/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "ui/home/HomeRun.h"
#include "ui/home/StageCounters.h"

namespace {

using namespace App;
using namespace App::Layer::Game;
using testing::ElementsAre;
using testing::IsEmpty;

class HomeScreen : public HomeRun {
 protected:
  // The button carries its contents once for each look, so a test has to name the look that should
  // be up.
  static std::string TotalInner(const std::string& look, const std::string& part) {
    return "LevelUpTotalButton/Button/" + look + "/Obj/LevelUpButtonInner/" + part;
  }
  // The arrows of a burst are children of this node, so their number tells whether the burst is
  // still running.
  static int ArrowCount() { return Commands::FindNode("TotalLevelUpEffect/src").ChildCount(); }
  static float CheckAlpha(int stage) { return Get<CanvasGroup>(fmt::format("Stage{}/Check", stage)).alpha; }
  // Just the save is changed; the screen has to notice it by itself during the frames that follow.
  void MoveTo(int cup, int stage, int frames) {
    User().CupIndex = cup;
    User().StageIndex = stage;
    Run(frames);
  }
};

TEST_F(HomeScreen, EachModeShowsOnlyItsOwnLayout) {
  for (bool isArena : {false, true}) {
    Start(isArena ? kArena : kPlatform);
    MoveTo(2, 3, 1);
    for (const char* arenaOnly : {"LevelUpInk", "LevelUpSpeed", "LevelUpPower", "LevelUpOfflineCoin", "StageIndex"}) {
      EXPECT_EQ(Shows(arenaOnly), isArena) << arenaOnly;
    }
    EXPECT_EQ(Shows("LevelUpTotal"), !isArena);
    EXPECT_EQ(Shows("PtpStageIndex"), !isArena);
    // A cup has four stages and both numbers start at zero: 2 * 4 + 3 + 1 = 12.
    EXPECT_EQ(TextOf(isArena ? "StageIndexText" : "PtpStageIndex"), "Level 12");
  }
}

TEST_F(HomeScreen, TheLevelUpButtonShowsWhetherItCanBePaid) {
  Start(kPlatform);
  const int maxLevel = LevelUpOffer::Of(eLevelUpKind::Total).maxLevel;
  struct Case {
    int level;
    int spareCoins;
    bool canPress;
    bool showsPrice;
  };
  // The cases are the exact price, one coin too few, and the top level. In the last the coins
  // would suffice, so the level alone disables the button.
  for (const Case& c :
       {Case{maxLevel - 1, 0, true, true}, Case{maxLevel - 1, -1, false, true}, Case{maxLevel, 0, false, false}}) {
    SCOPED_TRACE(fmt::format("level {}, {} spare", c.level, c.spareCoins));
    User().TotalUserLevel = c.level;
    const int price = GlobalModel::SettingDataModel().TotalLevelUpPrice(c.level + 1);
    User().Coin = price + c.spareCoins;
    Screens().Home().UpdateLevelUpBtns();
    Run(12);

    const std::string look = c.canPress ? "Normal" : "Disabled";
    EXPECT_EQ(CanPress("LevelUpTotalButton"), c.canPress);
    EXPECT_EQ(TextOf(TotalInner(look, "Lv")), c.showsPrice ? fmt::format("Lv {}", c.level) : "Lv Max");
    EXPECT_EQ(Shows(TotalInner(look, "Price")), c.showsPrice);
    // The format puts in one comma, so it fits prices from 1,000 to 999,999; 12005 becomes
    // "12,005".
    EXPECT_EQ(TextOf(TotalInner(look, "Price/Count")), fmt::format("{},{:03}", price / 1000, price % 1000));
    // Red marks a lack of coins and not a disabled button, so at the top level the hidden price
    // stays white.
    EXPECT_EQ(Get<Text>(TotalInner(look, "Price/Count")).color, c.spareCoins < 0 ? kRed : kWhite);
    EXPECT_EQ(Shows(TotalInner(look, "UpgradePop/Content")), c.canPress);
    EXPECT_EQ(Commands::FindNode("LevelUpTotal").LocalScale().x > 1, c.canPress) << "the pulse";
  }
}

TEST_F(HomeScreen, ALevelUpBurstsAndItsTwinLastsUntilTheNextRefresh) {
  // The save holds exactly the price, so one purchase leaves 0 coins.
  Start(kPlatform, [] { User().Coin = LevelUpOffer::Of(eLevelUpKind::Total).price; });
  Sounds();
  Tap("LevelUpTotalButton");
  // Reading the events uses them up, so sounds and vibrations are taken from one answer.
  const Json events = Game().Do("events");
  EXPECT_EQ(events["sounds"], Json::array({"21_levelup"}));
  EXPECT_EQ(events["vibrations"].size(), 1u);
  Run(12);
  EXPECT_EQ(ArrowCount(), 17);
  EXPECT_EQ(TextOf("CoinButton/Count"), "0");
  EXPECT_FALSE(Shows("LevelUpTotalButton"));
  Run(35);
  EXPECT_EQ(ArrowCount(), 0);

  // The first tap raised the level from 1 to 2 for coins, and the twin raises it to 3. Using the
  // twin brings the normal button back.
  Tap("AdLevelUpTotalButton");
  EXPECT_EQ(User().TotalUserLevel, 3);
  EXPECT_FALSE(Shows("AdLevelUpTotalButton"));
  EXPECT_TRUE(Shows("LevelUpTotalButton"));

  // A new burst has to be running before the shop hides the screen, or the count of 0 would prove
  // nothing.
  Run(3);
  ASSERT_GT(ArrowCount(), 0);
  Tap("SkinButton");
  Run(2);
  EXPECT_EQ(ArrowCount(), 0) << "hiding the screen ends the burst";
}

TEST_F(HomeScreen, EachArenaCardRaisesItsOwnStatAndOfflineCoinsHaveNoTwin) {
  Start(kArena, [] { User().Coin = 100'000; });
  // The pointers lead into the live save, so the loop sees each tap without asking again. A card
  // wired to another's stat would fail the check for 1 or the check for 2.
  const std::map<std::string, int*> cards{{"Ink", &User().InkLevel},
                                          {"Speed", &User().SpeedLevel},
                                          {"Power", &User().PowerLevel},
                                          {"OfflineCoin", &User().OffLineCoinLevel}};
  for (const auto& [name, level] : cards) {
    EXPECT_EQ(*level, 1) << name;
    Tap("LevelUp" + name + "Button");
    EXPECT_EQ(*level, 2) << name;
  }
  Screens().Home().ChangeToLevelUpBtnByAd(eLevelUpKind::OfflineCoin);
  // The request logs an error, which has to be taken here because Stop would otherwise fail the
  // test.
  EXPECT_THAT(Game().TakeErrors(), ElementsAre("未実装"));
  EXPECT_FALSE(Shows("AdLevelUpOfflineCoinButton"));
}

TEST_F(HomeScreen, AClosedGateStopsEverythingButLevelUps) {
  Start(kPlatform, [] { User().Coin = 1000; });
  // With the gate closed, the taps on start, shop, options and sound leave no trace, while the
  // level still rises from 1 to 2.
  Screens().Home().isEnabledUi = false;
  for (const char* button : {"StartButton", "SkinButton", "OptionButton", "SoundDisableButton", "LevelUpTotalButton"}) {
    Tap(button);
  }
  EXPECT_THAT(Screens().requests, IsEmpty());
  EXPECT_FALSE(Shows("SkinSelectUI") || Shows("OptionPopup") || User().DisableSound);
  EXPECT_EQ(User().TotalUserLevel, 2);

  Screens().Home().isEnabledUi = true;
  // Returning false refuses the shop. The start button must still work afterwards, and the two
  // sound taps cancel each other.
  Screens().Home().onRequestOpenSkinWindow = [](const Action&) { return false; };
  for (const char* button : {"SkinButton", "StartButton", "SoundDisableButton", "SoundEnableButton"}) Tap(button);
  EXPECT_THAT(Screens().requests, ElementsAre("start")) << "a refused shop leaves the screen up";
  EXPECT_FALSE(User().DisableSound);
}

TEST_F(HomeScreen, TheCupBarFollowsTheSaveThroughABossAndBackToEmpty) {
  Start(kArena);
  for (int stage = 1; stage <= 3; ++stage) {
    MoveTo(0, stage, 45);
    // Three steps lead to the boss, so stage 1 fills a third of the bar and stage 3 all of it.
    // Four marks exist, and the fourth stays unticked until the boss is beaten.
    EXPECT_NEAR(Get<Slider>("StageIndex/Bar").Value(), stage / 3.f, 1e-4f);
    for (int mark = 1; mark <= 4; ++mark) EXPECT_EQ(CheckAlpha(mark), mark <= stage ? 1 : 0) << stage << ' ' << mark;
  }

  // Hiding and showing must resume in the waiting state for the stage reached, without running the
  // earlier animations again.
  Commands::FindNode("HomeUI").SetActive(false).SetActive(true);
  Run(2);
  EXPECT_EQ(Get<Animator>("StageIndex").CurrentState(), AnimId("Waiting4")) << "showing it again replays nothing";

  // Moving on from stage 3 of cup 0 means that the boss was beaten: its mark is ticked first, and
  // 45 frames later the bar and the marks are empty for the new cup.
  MoveTo(1, 0, 25);
  EXPECT_EQ(CheckAlpha(4), 1);
  Run(45);
  EXPECT_EQ(Get<Slider>("StageIndex/Bar").Value(), 0);
  for (int mark = 1; mark <= 4; ++mark) EXPECT_EQ(CheckAlpha(mark), 0) << mark;

  MoveTo(1, 3, 45);
  // The final false moves to the next cup without counting the boss as beaten. The text is already
  // that of cup 2, stage 0: 2 * 4 + 0 + 1 = 9.
  Get<UI::Home::StageIndexUI>("StageIndex").SetCupInfo(2, 0, false);
  Run(25);
  EXPECT_EQ(CheckAlpha(4), 0) << "a skipped boss gets no tick";
  EXPECT_EQ(TextOf("StageIndexText"), "Level 9");
}

TEST_F(HomeScreen, TheOptionsSaveTheirSwitchesAndBlockTheScreenBehind) {
  Start(kPlatform);
  Tap("OptionButton");
  EXPECT_FALSE(Shows("MirelCrossPromoHelper/Canvas"));
  EXPECT_FALSE(CanPress("SoundToggleButton")) << "not while it opens";
  Run(12);
  // The popup covers the start button, so the tap is answered with an error.
  EXPECT_TRUE(Game().Answer("tap StartButton").contains("error"));
  EXPECT_FALSE(Shows("DataSettingButton"));

  Tap("VibrateToggleButton");
  Tap("SoundToggleButton");
  // The switches are read from the save, and the check after it makes sure that both the popup and
  // the sound button behind it follow.
  const Json save = Game().Do("save");
  EXPECT_TRUE(save["DisableSound"] == true && save["DisableVibrate"] == true);
  EXPECT_TRUE(Shows("SoundToggleButton/Off") && Shows("SoundEnableButton"));
  // Sound is switched on again before the test listens for the cancel sound, and the call to
  // Sounds drops what was played until then.
  Tap("SoundToggleButton");
  Run(3);
  Sounds();

  PressBack();
  Run(12);
  EXPECT_THAT(Sounds(), testing::Contains("20_cancel"));
  EXPECT_FALSE(Shows("OptionPopup"));
  EXPECT_TRUE(Shows("MirelCrossPromoHelper/Canvas"));
  PressBack();
  EXPECT_THAT(Screens().requests, ElementsAre("back")) << "only the second key passes on";
}

TEST_F(HomeScreen, TheOptionsOutliveThePublishersPages) {
  // These services make the data setting button appear, which the plain ones do not.
  Start(R"({"consentRequired": true})");
  Tap("OptionButton");
  Run(12);
  Tap("PrivacyPolicyButton");
  Run(12);
  Tap("Panel/Close");
  Run(12);
  Tap("DataSettingButton");
  Run(12);
  // Denying consent takes the button away but must leave the options open, so that the back key
  // still has them to close.
  Tap("Panel/Deny");
  Run(12);
  EXPECT_FALSE(Shows("DataSettingButton"));
  PressBack();
  Run(12);
  EXPECT_FALSE(Shows("OptionPopup"));
}

TEST_F(HomeScreen, TheRefundPopupNamesTheCoinsAndTheLatestOpeningWins) {
  Start(kPlatform);
  Screens().Home().OpenLevelToCoinChangePopup(12'345);
  Run(12);
  EXPECT_EQ(TextOf("Pop/List/CountText"), "12,345");
  Tap("LevelToCoinExchangePopup/SafeArea/Pop/Button");
  // The popup is opened again four frames into its closing. The old closing must not go on to hide
  // the new one or bring back the promotion.
  Run(4);
  Screens().Home().OpenLevelToCoinChangePopup(7);
  Run(12);
  EXPECT_TRUE(Shows("LevelToCoinExchangePopup"));
  EXPECT_FALSE(Shows("MirelCrossPromoHelper/Canvas"));

  Sounds();
  PressBack();
  Run(12);
  // The back key closes this popup without a sound, unlike the options.
  EXPECT_THAT(Sounds(), IsEmpty());
  EXPECT_TRUE(Shows("MirelCrossPromoHelper/Canvas"));
}

TEST_F(HomeScreen, EveryButtonIsOnScreenAndClearOfTheBannerAtEveryShape) {
  const auto expectButtonsFit = [this] {
    // The banner raises the lower edge of the safe area. If it were missing, the check would pass
    // without testing anything, hence the assertion.
    const Rect safe = Screen::SafeArea();
    ASSERT_GT(safe.y, 0) << "the banner is up";
    const Json buttons = Game().Do("ui")["buttons"];
    for (const Json& button : buttons) {
      const Rect rect{button["rect"][0], button["rect"][1], button["rect"][2], button["rect"][3]};
      // Two opposite corners inside the safe area mean that the whole rectangle is inside.
      EXPECT_TRUE(safe.Contains(rect.Min()) && safe.Contains(rect.Max())) << button;
    }
  };
  // The shapes are 9:16, a taller 9:20 and a wider 7:10. Each is tried in both modes, on the home
  // screen and again with a reveal over the shop.
  for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {672, 960}}) {
    for (const char* mode : {kPlatform, kArena}) {
      Start(mode, {}, width, height);
      Run(60);
      expectButtonsFit();
      Tap("SkinButton");
      Run(40);
      Screens().Reveal(HomeAndShop::eSkinKind::Actor, User().AvatarName);
      Run(50);
      expectButtonsFit();
    }
  }
}

}  // namespace
