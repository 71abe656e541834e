// From the start of a level to the save.
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "map/MapBase.h"
#include "map/breakable/BonusLevelBreakableObject.h"
#include "play/FlowRun.h"
#include "ui/battle/FrontScreenV6.h"
#include "ui/battle/VSCameraV6.h"

namespace {

using namespace testing;
using App::Layer::Game::NpcLiveInfo;

// Levels are numbered from 0 in the save, while the reports and the driver's state number them
// from 1.
class LevelFlow : public FlowRun {
 protected:
  // A cup holds four stages, so cup 1 with stage 2 is level 6.
  int SavedLevel() { return Saved("CupIndex").get<int>() * 4 + Saved("StageIndex").get<int>(); }
  // Counts everyone hostile in the world, fallen or not, because nothing but isFriendly is looked
  // at.
  static int Opponents() {
    return std::ranges::count_if(Layer().World().Actors().npcs, [](const auto& npc) { return !npc->isFriendly; });
  }
  // The allies take the last two entries, so this is the last but one. The list must hold at least
  // two entries.
  static NpcLiveInfo& FirstAlly() { return Layer().World().NpcLiveInfos().last(2).front(); }
  static constexpr const char* kBuyAlly = "BuyFriend/BuyFriend";
};

TEST_F(LevelFlow, TheFirstLevelStartsAndRestartsWithoutTheHomeScreen) {
  Start({});
  Lose();
  Press(kSkipNoThanks);
  Until(STATE::PLAY_WAIT);
  // Every expected entry needs a match of its own, so the repeated "level 1 started" demands two
  // starts.
  EXPECT_THAT(Heard("reports"), IsSupersetOf({"level 1 started", "level 1 failed", "level 1 started"}));
  EXPECT_EQ(Saved("Coin"), Settings().defaultCoin + Settings().loseCoin);
  EXPECT_FALSE(Shows("HomeUI"));
  WinPlainly();
  // The gauge is left in play here, so the win leads to its screen before the next level.
  Until(Mode::PercentBonus);
  EXPECT_EQ(SavedLevel(), 1);
}

TEST_F(LevelFlow, TheIntroFliesOverAChainOrUpToALoneBoss) {
  Start({.save = At(kMowing)});
  const int plainFrames = Until(Mode::Home);
  Start({.save = At(kBossWithKey)});
  // The boss's intro lasts 6.6 s against 2.8 s for the plain one. At 30 frames a second that is
  // 3.8 * 30 = 114 frames more, give or take 1.5.
  EXPECT_NEAR(Until(Mode::Home) - plainFrames, (6.6 - 2.8) * 30, 1.5);
  EXPECT_THAT(Heard("sounds"), Contains("5_boss").Times(1));
  Start({.save = At(kTwoPlatforms)});
  EXPECT_GT(Until(Mode::Home), plainFrames + 30);
  EXPECT_TRUE(Layer().World().VSCameraTransform().IsActiveInHierarchy());
}

TEST_F(LevelFlow, ABossFitsItsCloseUpFromHatToFeet) {
  using namespace Engine;
  constexpr float kHatHeight = 1.3f;
  Start({.save = At(kBossWithKey)});
  // The taunt's sound marks the moment of the close-up, so the framing is measured from there.
  Until("the taunt", [this] { return Value(Heard("sounds"), Contains("5_boss")); });
  Run(2);
  const Node& boss = Layer().World().Actors().npcs.front()->GetNode();
  // Turns a height above the boss's feet into a share of the screen's height, 0 at the bottom and
  // 1 at the top. The height is multiplied by the boss's scale, so a bigger boss has its hat
  // higher up.
  const auto shareOfScreen = [&](float height) {
    return Camera::Main()->WorldToScreenPoint(boss.Position() + kUp * height * boss.LocalScale()).y / Screen::Size().y;
  };
  EXPECT_THAT(shareOfScreen(kHatHeight), AllOf(Gt(0.6f), Lt(1)));
  EXPECT_THAT(shareOfScreen(0), AllOf(Gt(0.08f), Lt(0.4f)));
}

TEST_F(LevelFlow, WaitingOpponentsFaceThePlayerOnEveryPlatformAndInTheArena) {
  // The platform chain and the arena build their opponents in different places, so both are
  // started in turn.
  for (const Setting& setting : {Setting{.save = At(kTwoPlatforms)}, Setting{.services = Arena(), .save = At(1)}}) {
    Start(setting);
    Press("StartButton");
    Until(STATE::PLAY_WAIT);
    for (const auto& npc : Layer().World().Actors().npcs) {
      // Opponents look down the z axis at the player, and allies look the same way as the player
      // does.
      EXPECT_NEAR(npc->TransformForRotation().Forward().z, npc->isFriendly ? 1 : -1, 1e-3) << setting.services;
    }
  }
}

TEST_F(LevelFlow, ALossOnALaterPlatformPaysItsKillsAndTheRetryBeginsAtTheFirst) {
  Start({.save = At(kTwoPlatforms, {{"Coin", 0}})});
  BeginFight();
  // This clears the first platform, so the loss that follows happens on the second, which the
  // state calls 1.
  KnockOutOpponents();
  Lose();
  EXPECT_EQ(Do("state")["platform"], 1);
  EXPECT_EQ(Saved("Coin"), 0) << "saved before the choice";
  Press(kSkipNoThanks);
  EXPECT_LE(Until(Mode::Home), 2) << "no intro after a loss";
  // One opponent fell before the loss, so exactly one kill is added to the reward for losing.
  EXPECT_EQ(Saved("Coin"), Settings().loseCoin + Settings().enemyKilledCoin);
  EXPECT_EQ(SavedLevel(), kTwoPlatforms);

  BeginFight();
  EXPECT_EQ(Do("state")["platform"], 0);
  // Starting again from the first platform has to revive those who fell there too.
  EXPECT_THAT(Layer().World().NpcLiveInfos(), Each(Field(&NpcLiveInfo::isLive, true)));
}

TEST_F(LevelFlow, TheFallenOfAPlatformLeftBehindGiveBackTheirWeapons) {
  // Adds up the pieces over all weapons of one fighter. Zero means that every weapon has handed
  // its pieces back.
  const auto pieces = [](const NpcLiveInfo& info) {
    size_t count = 0;
    for (const auto& weapon : info.npc->AITarget()->WeaponSet().PCWeapons()) count += weapon->Pieces().size();
    return count;
  };
  Start({.save = At(kTwoPlatforms)});
  BeginFight();
  Run(2);
  // The pointers are kept across the change of platform, so this relies on the list staying where
  // it is until the end of the test.
  std::vector<const NpcLiveInfo*> firstWave;
  for (const NpcLiveInfo& info : Layer().World().NpcLiveInfos()) {
    if (info.IsEnemyOnPlatform(0)) firstWave.push_back(&info);
  }
  // Without this check, and the one for pieces below, the later expectations would hold for an
  // empty wave or for unarmed opponents.
  ASSERT_THAT(firstWave, Not(IsEmpty()));
  for (const NpcLiveInfo* info : firstWave) ASSERT_GT(pieces(*info), 0u);

  KnockOutOpponents();
  Until(STATE::PLAY_WAIT);
  EXPECT_EQ(Do("state")["platform"], 1);
  for (const NpcLiveInfo* info : firstWave) {
    EXPECT_EQ(pieces(*info), 0u);
    for (const auto& weapon : info->npc->AITarget()->WeaponSet().PCWeapons()) {
      EXPECT_EQ(weapon->GetNode().ChildCount(), 3) << "only the tips and the template are left";
    }
  }
}

TEST_F(LevelFlow, ASkippedBossGivesNoKeyAndARestartResumesBehindIt) {
  // The same rule is checked at the boss of the platform mode and at the arena's boss, which is
  // level 3.
  for (const auto& [services, level] : {std::pair{Json::object(), kBossWithKey}, {Arena(), 3}}) {
    Start({.services = services, .save = At(level, {{"Coin", 0}})});
    Lose();
    Press(kSkipAd);
    WatchAd();
    Until(Mode::Home);
    // Restarting first makes the values below come from what was saved and not from memory.
    Restart();
    // The skip moves on by one, and the state counts from 1. From level 3 the game resumes at
    // index 4, which is reported as 5.
    EXPECT_EQ(Do("state")["level"], level + 2);
    EXPECT_EQ(Saved("Coin"), Settings().loseCoin);
    EXPECT_EQ(Saved("KeyCount"), 0);
    EXPECT_EQ(Saved("BonusPercent"), 0);
  }
}

TEST_F(LevelFlow, TheRoulettePaysWhatItPromisedForThatLevelOnly) {
  Start({.save = At(kTwoPlatforms, WithoutGauge({{"Coin", 0}}))});
  // Worked out before the win, while the world still holds this level's opponents.
  const int base = Settings().winCoin + Opponents() * Settings().enemyKilledCoin;
  Win();
  Press(kWinAd);
  // The multiplier is read once the button has been pressed, and before the ad leads on to the
  // next level.
  const int multiplier = Layer().GetNode().GetInChildren<App::Layer::Game::UI::FrontScreenV6>()->WinAdMag();
  WatchAd();
  // Watching the ad does not yet save the step to the next level. That has happened by the next
  // intro.
  EXPECT_EQ(SavedLevel(), kTwoPlatforms);
  Until(Mode::Intro);
  EXPECT_GT(multiplier, 1);
  EXPECT_EQ(Saved("Coin"), base * multiplier);

  const int nextBase = Settings().winCoin + Opponents() * Settings().enemyKilledCoin;
  WinPlainly();
  Until(Mode::Intro);
  Restart();
  // The second win is added without the multiplier. With 100 coins, a multiplier of 3 and then 120
  // coins, the purse holds 300 + 120 = 420.
  EXPECT_EQ(Saved("Coin"), base * multiplier + nextBase);
  // Two wins make two levels, and the state's count from 1 adds the third.
  EXPECT_EQ(Do("state")["level"], kTwoPlatforms + 3);
}

TEST_F(LevelFlow, TheArenaWaitsLongerForItsRouletteAfterABossAndEndsTheCup) {
  Start({.services = Arena(), .save = At(2, WithoutGauge({{"PowerLevel", 3}, {"SpeedLevel", 2}}))});
  // Level 2 is an ordinary win and level 3 is the boss, so the order of the two waits matters.
  for (const int steps : {192, 300}) {
    Win();
    const int frames = Until("the roulette", [] { return Shows("GameUI/FrontScreen/Canvas/Size/GameWinCoinAd"); });
    // A frame makes two steps, so 192 steps are 96 frames and 300 steps are 150. The tolerance of
    // 2 steps is one frame.
    EXPECT_NEAR(frames * 2, steps, 2);
    Press("ButtonStop");
    Press(kWinNoThanks);
    Until(Mode::Home);
  }
  const Json save = Do("save");
  // After level 3 the save stands at cup 1, stage 0, with the boss's key, and the player's power
  // and speed levels are written down as those of the cup.
  EXPECT_THAT((std::vector<int>{save["CupIndex"], save["StageIndex"], save["KeyCount"], save["CupPowerLevel"],
                                save["CupSpeedLevel"]}),
              ElementsAre(1, 0, 1, 3, 2));
}

TEST_F(LevelFlow, AnAreasLastWinWaitsForThePlayerToSeeTheNextArea) {
  constexpr const char* kNewArea = "GameEndNewArea/Pop/Button";
  Start({.save = At(kBossWithKey, WithoutGauge())});
  Win();
  // 378 steps are 189 frames, the least time before the new area is offered.
  EXPECT_GE(UntilOffered(kNewArea) * 2, 378);
  // Five more seconds pass to show that the way on does not open by itself, but needs the button
  // of the new area.
  Run(150);
  EXPECT_FALSE(CanPress(kWinNoThanks));
  Press(kNewArea);
  Press(kWinNoThanks);
  Until(Mode::Intro);
  EXPECT_EQ(Saved("KeyCount"), 1);
  EXPECT_THAT(Heard("reports"), Contains("level 6 completed").Times(1));
}

TEST_F(LevelFlow, TheBattlesTakeTurnsAroundAMowingLevel) {
  // The run begins one level early and skips ahead, so the mowing level is reached from a fight
  // and not from a fresh start.
  Start({.save = At(kMowing - 1, WithoutGauge())});
  Lose();
  Press(kSkipAd);
  WatchAd();
  Until(Mode::Home);
  const int coins = Saved("Coin");
  BeginFight();
  EXPECT_EQ(Opponents(), 0);

  // The blade is dragged over the whole lawn, row by row.
  int cell = 0;
  // Keeps the highest number seen in any frame, because a hamburger that is eaten is gone again
  // before the end.
  size_t hamburgers = 0;
  Until("the last plant", [&] {
    // Walks a grid of 17 by 17 points, half a unit apart, from -4 to 4 on both axes. Cell 20 is
    // column 3 of row 1, at x = -2.5 and z = -3.5. After cell 288 the walk begins again at the
    // first corner.
    Player().GetNode().SetPosition({cell % 17 * 0.5f - 4, 0, cell / 17 % 17 * 0.5f - 4});
    ++cell;
    hamburgers = std::max(hamburgers, Layer().World().AnyMap().GetSpawnedItemTransforms(false).size());
    return !Layer().Battle().IsPlayingStatus();
  });
  EXPECT_EQ(hamburgers, 1);
  Until(STATE::WIN);
  // The hamburger makes the player grow, and the winner must be back at normal size.
  EXPECT_EQ(Player().GetNode().LocalScale(), Engine::Vec3(1));
  Press(kWinNoThanks);
  Until(Mode::Intro);
  // The bound asks for more than 50 broken plants on top of the reward for winning, without fixing
  // their exact number.
  EXPECT_GT(Saved("Coin"), coins + Settings().winCoin + 50 * Settings().breakBonusCoin);
  ExpectNotStuck();
  EXPECT_GT(Opponents(), 0);
}

TEST_F(LevelFlow, AHamburgerEatenAsTheLastPlantFallsNeitherGrowsNorFreesTheWinner) {
  using App::Layer::Game::BonusLevelBreakable::BonusLevelBreakableObject;
  Start({.save = At(kMowing, WithoutGauge())});
  BeginFight();
  const auto hamburgers = [] { return Layer().World().AnyMap().GetSpawnedItemTransforms(false); };
  int cell = 0;
  // Mowing stops at the first hamburger, so that plants are still standing when it is eaten.
  Until("the hamburger", [&] {
    Player().GetNode().SetPosition({cell % 17 * 0.5f - 4, 0, cell / 17 % 17 * 0.5f - 4});
    ++cell;
    return !hamburgers().empty();
  });
  // It can be eaten once it has landed, by walking into it.
  Player().GetNode().SetPosition({-4, 0, -4});
  Run(2 * App::Runtime::kFramesPerSecond);
  Player().GetNode().SetPosition(hamburgers().front()->Position());
  // The player is paused while growing, so the pause shows that the hamburger has been eaten.
  Until("the growth", [] { return Player().b_pause; });

  // The rest of the field goes down while the player is still growing.
  for (BonusLevelBreakableObject* plant : Layer().GetNode().GetAllInChildren<BonusLevelBreakableObject>()) {
    // Plants that were mown on the way to the hamburger are passed over.
    if (!plant->IsBroken()) plant->Break();
  }
  Until(STATE::WIN);
  // Two seconds are enough for a leftover growth to show in the scale, or for its end to lift the
  // pause.
  Run(2 * App::Runtime::kFramesPerSecond);
  EXPECT_EQ(Player().TransformForPosition().LocalScale(), Engine::Vec3(1));
  EXPECT_TRUE(Player().b_pause);
}

TEST_F(LevelFlow, RedrawingFreezesTheFightAndWakesNobodyWhoIsOut) {
  Start({.services = Example("preset-1"), .save = At(2)});
  BeginFight();
  const auto& npcs = Layer().World().Actors().npcs;
  // Far off to the side, this opponent is out of the fight and must stay paused after the redraw.
  npcs[0]->GetNode().SetPosition({12, 0, 0});
  Press("ToDrawButton");
  // The freeze gets two frames to take hold before the resting place is noted.
  Run(2);
  const Engine::Vec3 place = npcs[1]->GetNode().Position();
  Run(15);
  EXPECT_EQ(npcs[1]->GetNode().Position(), place);

  Draw();
  Run(15);
  // The opponent who is still in moves again, which shows that the fight has really resumed.
  EXPECT_NE(npcs[1]->GetNode().Position(), place);
  EXPECT_TRUE(npcs[0]->b_pause);
}

TEST_F(LevelFlow, OnlyTheLevelsLastKnockOutIsASmash) {
  constexpr const char* kSmash = "GameUI/FrontScreen/Canvas/Size/Smash";
  Start({.save = At(kTwoPlatforms)});
  BeginFight();
  KnockOutOpponents();
  bool smashed = false;
  Until("the next platform", [&] {
    // Looked at in every frame, since a smash that came and went between the platforms would be
    // missed by a single look at the end.
    smashed |= Shows(kSmash);
    return Layer().Battle().State() == STATE::PLAY_WAIT;
  });
  EXPECT_FALSE(smashed);
  BeginFight();
  KnockOutOpponents();
  Until("the smash", [&] { return Shows(kSmash); });
}

TEST_F(LevelFlow, TheCameraShakesOnlyWhenThePlayerTakesACritical) {
  Start({.save = At(2)});
  BeginFight();
  // With all fighters paused, nothing but the reports below can move the camera from its rest
  // position.
  for (auto* fighter : Layer().World().AllFighters()) fighter->Pause(true);
  const Engine::Node& camera = Layer().World().VSCamera().GetNode();
  Run(2);
  const Engine::Vec3 rest = camera.LocalPosition();
  auto& opponent = *Layer().World().Actors().npcs.front();
  // Holds references to the fighters' own callbacks, so each report runs through the same path as
  // one from a real hit.
  const struct {
    Engine::Callback<void(int, const std::string&)>& report;
    int weaponId;
    const char* message;
    bool shakes;
  } kReports[] = {
      {Player().AITarget()->callback_app, 0, "hit_2.5", false},
      {opponent.AITarget()->callback_app, 1, "critical_2.5", false},
      {Player().AITarget()->callback_app, 0, "critical_2.5", true},
  };
  // The report that shakes comes last, because a camera still swinging back would spoil the
  // comparison for those after it.
  for (const auto& [report, weaponId, message, shakes] : kReports) {
    report(weaponId, message);
    Run(1);
    EXPECT_EQ(camera.LocalPosition() != rest, shakes) << message;
  }
}

TEST_F(LevelFlow, AnAllyFromAnAdFightsTheArenasBossAndThenLeaves) {
  Start({.services = Arena(), .save = At(3)});
  Press("StartButton");
  Press(kBuyAlly);
  WatchAd();
  AwaitAnswer();
  // The ally must be standing there before the fight, or the check for its movement would mean
  // nothing.
  ASSERT_TRUE(FirstAlly().npc->GetNode().IsActiveInHierarchy());
  const Engine::Vec3 start = FirstAlly().npc->GetNode().Position();
  BeginFight();
  // One frame into the fight the offer must already be gone.
  Run(1);
  EXPECT_FALSE(CanPress(kBuyAlly)) << "no more allies once the fight is on";
  Run(15);
  EXPECT_NE(FirstAlly().npc->GetNode().Position(), start);

  Lose();
  Press(kSkipNoThanks);
  Until(Mode::Home);
  EXPECT_FALSE(FirstAlly().isEnable);
}

TEST_F(LevelFlow, NoAllyIsSoldDuringTheCountIn) {
  Start({.services = Arena(), .save = At(3)});
  Press("StartButton");
  Until(STATE::PLAY_WAIT);
  Draw();
  Until(STATE::PLAY_COUNTDOWN);
  Press(kBuyAlly);
  // Makes sure that the press fell within the count-in, since after it the missing ad would prove
  // nothing.
  ASSERT_EQ(Layer().Battle().State(), STATE::PLAY_COUNTDOWN);
  EXPECT_THAT(Heard("ads"), Not(Contains(HasSubstr("rewarded"))));
}

TEST_F(LevelFlow, OpponentsWhoFallTogetherInTheArenaMakeOneKill) {
  constexpr const char* kButtonVibration = "25 ms at 255";
  Start({.services = Arena(), .save = At(8)});
  Until(Mode::Home);
  Press("StartButton");
  Until(STATE::PLAY_WAIT);
  EXPECT_FALSE(CanPress(kBuyAlly)) << "allies are sold for the boss alone";
  BeginFight();
  // With fewer than two opponents there would be no joint fall to test.
  ASSERT_GE(Opponents(), 2);
  // The answer is dropped on purpose: vibrations from the buttons pressed so far must not be
  // counted below.
  Heard("vibrations");
  KnockOutOpponents();
  Until(STATE::WIN);
  // Both lists come from a single answer, so they cover the same stretch of the fight.
  const Json heard = Do("events");
  EXPECT_THAT(heard["vibrations"], Contains(kButtonVibration).Times(1));
  EXPECT_THAT(heard["sounds"], Not(Contains("17_zako_homerun")));
}

TEST_F(LevelFlow, AnArenaStageWithoutOpponentsIsWonAtTheFirstStep) {
  Start({.services = Arena(), .save = At(1, WithoutGauge())});
  Until(Mode::Home);
  App::Layer::Game::BattleWorld& world = Layer().World();
  // Rebuilds the arena with the player, an empty list of opponents and one piece of ground.
  world.ReCreateActors(Layer().PcParam(), {}, {world.GroundAt(0)});
  world.ResetWorld();
  Press("StartButton");
  Until(STATE::PLAY_WAIT);
  Draw();
  Until(STATE::WIN);
  Press("ButtonStop");
  Press(kWinNoThanks);
  Until(Mode::Home);
  EXPECT_EQ(SavedLevel(), 2);
  EXPECT_GT(Opponents(), 0) << "the next stage is built as usual";
}

TEST_F(LevelFlow, ChangingModeRefundsTheLevelsOnce) {
  constexpr const char* kPopup = "LevelToCoinExchangePopup/SafeArea/Pop/Button";
  constexpr int kCoins = 5000;
  Start({.save = At(kTwoPlatforms, {{"Coin", kCoins}})});
  // Each entry names the upgrade to buy in the current mode and the mode to change to. The second
  // entry starts in the arena that the first one leaves behind, so their order matters.
  const std::pair<const char*, Json> kLevelUpThenMode[] = {{"LevelUpTotalButton", Arena()},
                                                           {"LevelUpInkButton", Json::object()}};
  for (const auto& [levelUp, otherMode] : kLevelUpThenMode) {
    Press(levelUp);
    Press(levelUp);
    // Shows that the upgrades cost something, or the full purse after the refund would prove
    // nothing.
    EXPECT_LT(Saved("Coin"), kCoins);

    WriteServicesJson(Home(), otherMode.dump());
    Restart();
    Press(kPopup);
    EXPECT_EQ(Saved("Coin"), kCoins);

    Restart();
    // Waits until the home screen can be used, so that a second popup would have had its chance to
    // appear.
    UntilOffered("StartButton");
    EXPECT_FALSE(Shows("HomeUI/Canvas/LevelToCoinExchangePopup"));
    EXPECT_EQ(App::GlobalModel::User().Coin, kCoins);
  }
}

}  // namespace
