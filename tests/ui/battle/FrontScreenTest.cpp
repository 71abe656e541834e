/*
 * Shows the battle's messages, banners and counters and checks what is visible as time passes.
 * Each test calls the screen's methods directly, advances the virtual clock and then looks up
 * nodes by path. The waits come in pairs, a short one in which something must still hold and a
 * longer one by which it must have changed.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "ui/battle/BattleScreensTest.h"

namespace App::Layer::Game::UI {
namespace {

using FrontScreenTest = BattleScreensTest;

TEST_F(FrontScreenTest, CountInBannersFireOnceEachTimeTheyAreShown) {
  for (auto show : {&FrontScreenV6::Go, &FrontScreenV6::PlatformFight, &FrontScreenV6::BonusFight}) {
    // The second round shows that hiding the banner makes it ready to fire again.
    for (int round = 0; round < 2; ++round) {
      int fired = 0;
      (*screen.*show)(true, [&](int) {
        (*screen.*show)(false, {});
        ++fired;
      });
      RunSeconds(0.5f);
      EXPECT_EQ(fired, 0);
      RunSeconds(2);
      // Two seconds more give a repeated call time to show up; the callback has hidden the banner
      // by then.
      EXPECT_EQ(fired, 1);
    }
  }
}

TEST_F(FrontScreenTest, PassingWordsTakeNoTouchesAndHideThemselves) {
  const char* kShown[] = {"Smash", "Lose", "JudgeCanvas/Judge_Beautiful", "JudgeCanvas/Judge_Good",
                          "JudgeCanvasLevel/Judge_Awesome"};
  screen->Smash(true);
  screen->Lose(true);
  screen->ShowJudge(3);
  screen->ShowJudge(7);
  screen->ShowJudgeLevel(4);
  RunSeconds(0.5f);
  for (const char* path : kShown) {
    EXPECT_TRUE(IsShown(path)) << path;
    // No hit at the centre of the word means that touches pass through to what lies below.
    EXPECT_TRUE(Pointer::RaycastAll(CenterOf(Shown(path))).empty()) << path;
  }
  RunSeconds(2);
  for (const char* path : kShown) EXPECT_FALSE(IsShown(path)) << path;
}

TEST_F(FrontScreenTest, TheBossBannerReplacesTheWaveBanner) {
  const auto select = [&](int wave, bool isBoss) {
    screen->SelectPlatformWave(wave, isBoss);
    std::string shown;
    for (const char* name : {"Wave1", "Wave2", "Wave3", "Wave4", "Boss"}) {
      if (IsShown(std::string("Platform") + name)) shown += name;
    }
    return shown;
  };
  // Waves count from zero, so 2 selects Wave3. The calls share one screen, so each must also hide
  // what the previous one showed.
  EXPECT_EQ(select(2, false), "Wave3");
  EXPECT_EQ(select(2, true), "Boss");
  // There is no sixth wave: the boss disappears and nothing takes its place.
  EXPECT_EQ(select(5, false), "");
}

TEST_F(FrontScreenTest, CoinMessagesStackUntilThereIsAPause) {
  const Node& messages = Shown("KillLog/KilledMessage/src");
  const auto shootAfter = [&](float seconds) {
    RunSeconds(seconds);
    screen->ShotKilled(10);
    return RectTransform::Of(messages.Child(messages.ChildCount() - 1)).AnchoredPosition().y;
  };
  EXPECT_EQ(shootAfter(2), -18);
  // Within a second the next message goes 60 units below the last; after 1.4 seconds without one
  // the stack starts again at the top.
  EXPECT_EQ(shootAfter(1), -78);
  EXPECT_EQ(shootAfter(1.4f), -18);
  // The restart also leaves no earlier messages behind.
  EXPECT_EQ(messages.ChildCount(), 1);
}

TEST_F(FrontScreenTest, CountersAndTheWarningShowTheirValues) {
  screen->SetBrokenBonusCount(3, 12);
  // Shows what is left, not what is broken: 12 - 3 = 9.
  EXPECT_EQ(TextAt("BonusCount/BonusCount/Count"), "9 / 12");

  // There are two fixed updates to a frame, and the alpha depends on their count. From a count of
  // 2, 14 frames lead to 30, and the next 30 frames to 90.
  RunFrames((30 - screen->ManagedFixedUpdateCount) / 2);
  EXPECT_NEAR(Shown("Warning").Get<CanvasGroup>()->alpha, 0.9f, 1e-4f);
  RunFrames(30);
  EXPECT_NEAR(Shown("Warning").Get<CanvasGroup>()->alpha, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace App::Layer::Game::UI
