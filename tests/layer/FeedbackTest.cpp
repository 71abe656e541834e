/*
 * Feeds hit reports, positions and scripted hits to the two kinds of feedback in a battle, the
 * warning and the vibration, one fixed step at a time. A hit is only noted when it comes in; its
 * effect shows after the next update, which is why After and Pummelled update before anything is
 * checked.
 */
#include "layer/FakeGround.h"
#include "layer/Vibrations.h"
#include "layer/battle/HitVibrate.h"
#include "layer/battle/WarningStatus.h"
#include "support/TestRun.h"

namespace App::Layer::Game::GameLogicModule {
namespace {

using namespace testing;

class WarningTest : public Test {
 protected:
  bool After(int steps, Vec3 player = kZero, const std::vector<Vec3>& enemies = {}) {
    for (int i = 0; i < steps; ++i) warning.Update(player, ground, enemies);
    return warning.IsWarning();
  }

  FakeGround ground;
  WarningStatus warning;
};

TEST_F(WarningTest, RisesWhenThePlayerIsHitHarderThanAnyOneOpponent) {
  // The player's total is set against the strongest single opponent, not their sum: 7 against 2
  // leaves 5 and stays quiet, 7 against 1 and 1 leaves 6 and warns. Hits of one victim add up, so
  // 2.5 and 3 give 5.5, enough where 5.3 is not. Reports without a readable number count as
  // nothing.
  const struct {
    std::vector<std::pair<int, const char*>> hits;
    bool warns;
  } kCases[] = {
      {{{0, "hit_5.3"}}, false},
      {{{0, "hit_2.5"}, {0, "critical_3"}}, true},
      {{{0, "hit_7"}, {1, "hit_2"}}, false},
      {{{0, "hit_7"}, {1, "hit_1"}, {2, "hit_1"}}, true},
      {{{0, "hit__9"}}, true},
      {{{0, "hit"}, {0, "hit_"}, {0, "hit_hard"}}, false},
  };
  for (const auto& [hits, warns] : kCases) {
    warning.Reset();
    for (const auto& [victim, report] : hits) warning.OnHit(victim, report);
    EXPECT_EQ(After(1), warns) << PrintToString(hits);
  }
}

TEST_F(WarningTest, StaysUntilAnOpponentLeadsOrANewWeaponIsDrawn) {
  warning.OnHit(0, "hit_6");
  EXPECT_TRUE(After(100));
  warning.OnHit(1, "hit_1.7");
  EXPECT_TRUE(After(1));
  warning.OnHit(1, "hit_0.2");
  EXPECT_FALSE(After(1));

  // The opponent's hits are forgotten after thirty steps.
  warning.OnHit(0, "hit_6");
  // Now 6 stands against 1.7 + 0.2, a lead of 4.1 that is too small. When the 1.7 lapses the lead
  // grows to 5.8 or more, and the warning rises.
  EXPECT_FALSE(After(28));
  EXPECT_TRUE(After(1));
  warning.ResetHitLog();
  EXPECT_FALSE(After(1));
}

TEST_F(WarningTest, RisesAtTheRimWithAnOpponentWithinReach) {
  const Vec3 atRim{0, 0, 4};
  // The player is 1 from the rim. An opponent 1 away raises the warning, one 2 away does not; and
  // at 1.8 from the rim even an opponent at 0.7 is harmless.
  EXPECT_TRUE(After(1, atRim, {{0, 0, 6}, {0, 0, 3}}));
  EXPECT_FALSE(After(1, atRim, {{0, 0, 6}, {0, 0, 2}}));
  EXPECT_FALSE(After(1, {0, 0, 3.2f}, {{0, 0, 2.5f}}));
}

// Takes the listed hit before each of its fixed steps: 'h' a plain one, 'c' a critical.
struct Pummelled : Component {
  void OnFixedUpdate() override {
    // Once the script is used up the vibration is no longer updated either. The trailing dots
    // therefore give a waiting hit the steps it needs to buzz, and components from earlier cases
    // stay silent.
    if (step >= script.size()) return;
    if (script[step] == 'h') vibrate.OnHit();
    if (script[step] == 'c') vibrate.OnCriticalHit();
    ++step;
    vibrate.FixedUpdate();
  }

  HitVibrate vibrate;
  std::string script;
  size_t step = 0;
};

using HitVibrateTest = TestRun;

TEST_F(HitVibrateTest, HitsWithinTheCoolTimeWaitAndShareOneBuzz) {
  const Vibrations vibrations;
  const std::pair<const char*, std::vector<std::string>> kCases[] = {
      {"....h.", {Vibrations::kWeak}},
      {"....hh", {Vibrations::kWeak}},
      {"....hhh.......", {Vibrations::kWeak, Vibrations::kWeak}},
      {"....hch.......", {Vibrations::kWeak, Vibrations::kStrong}},
  };
  for (const auto& [script, buzzes] : kCases) {
    Root().AddChild("Opponent").Add<Pummelled>().script = script;
    RunFrames(10);
    EXPECT_EQ(vibrations.Take(), buzzes) << script;
  }
}

}  // namespace
}  // namespace App::Layer::Game::GameLogicModule
