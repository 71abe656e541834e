/*
 * Checks the automatic player through text commands: that it acts only when switched on, repeats
 * itself for an equal seed, and gets into a fight from awkward places. RunUntil steps the game
 * frame by frame and watches one field of its state. A random "monkey" often goes first, to leave
 * the game somewhere unplanned before the bot has to win.
 */
#include "play/GameRun.h"

namespace {

using testing::HasSubstr;

class BotTest : public GameRun {
 protected:
  // The field is checked before the first step, so no frame passes if it already matches. After
  // 3000 frames it throws, with the state in the message.
  void RunUntil(const char* field, const char* value) {
    for (int frame = 0; Do("state")[field] != value; ++frame) {
      if (frame == 3000) throw std::runtime_error(fmt::format("no {} in {}", value, Do("state").dump()));
      Do("frames 1");
    }
  }
};

TEST_F(BotTest, PlaysOnlyWhileSwitchedOnAndStateFollowsTheFight) {
  Start({});
  RunUntil("battle", "PLAY_WAIT");
  Do("frames 120");
  const Json waiting = Do("state");
  EXPECT_EQ(waiting["battle"], "PLAY_WAIT");
  EXPECT_EQ(waiting["mode"], "platform");
  EXPECT_EQ(waiting["logic"], "battle");
  EXPECT_EQ(waiting["level"], 1);

  Do("bot on");
  RunUntil("battle", "BATTLE_END");
  const Json actors = Do("state")["actors"];
  ASSERT_EQ(actors.size(), waiting["actors"].size());
  // A fight won by the bot leaves the player as the only one alive.
  for (const Json& actor : actors) EXPECT_EQ(actor["alive"], actor["role"] == "player") << actor;
}

TEST_F(BotTest, TheSameSeedGivesTheSameRun) {
  const auto play = [this](uint64_t seed) {
    Start({.seed = seed});
    Do("monkey 200");
    const Json levels = Do("win 1");
    Do("bot on");
    Do("frames 500");
    return Json{levels, Do("state"), Do("save")};
  };
  const Json first = play(7);
  EXPECT_EQ(play(7), first);
  // Without this a seed that is ignored would pass as well.
  EXPECT_NE(play(8), first);
}

TEST_F(BotTest, TakesOverInTheShopInTheOptionsAndInMidStroke) {
  // The last detour puts the finger down and moves it without an "up", so the bot starts with a
  // stroke half drawn.
  const std::vector<std::vector<std::string>> detours = {
      {"tap SafeArea/SkinButton"},
      {"tap SafeArea/OptionButton", "frames 30", "tap PrivacyPolicyButton"},
      {"tap SafeArea/OptionButton", "frames 30", "tap DataSettingButton"},
      {"tap SafeArea/StartButton", "frames 30", "down 270 250", "move 272 250"},
  };
  Json services = Example("arena");
  services["consentRequired"] = true;
  Start({.services = services});
  for (const auto& detour : detours) {
    SCOPED_TRACE(detour.back());
    RunUntil("logic", "home");
    Do("frames 30");
    for (const std::string& command : detour) Do(command);
    Do("bot on");
    RunUntil("battle", "PLAY");
    Do("bot off");
    // Starts the game anew, so that the next detour can wait for the home screen again.
    Restart();
  }
}

TEST_F(BotTest, StillWinsAfterAMonkeyInBothModes) {
  for (const char* example : {"preset-2", "arena"}) {
    SCOPED_TRACE(example);
    Start({.services = Example(example), .save = {{"Coin", 2000}, {"StageIndex", 1}}, .seed = 3});
    for (int round = 0; round < 2; ++round) {
      Do("monkey 900");
      EXPECT_EQ(Do("win 1")["levels"].size(), 1);
    }
  }
}

// On this seed the fifth fight goes on with nobody knocked out until somebody draws again.
TEST_F(BotTest, DrawsAgainWhenAFightIsStalled) {
  Json services = Example("arena");
  // Merges one level down, inside "remote". Updating services itself would replace the arena's
  // remote values.
  services["remote"].update(Example("draw-only")["remote"]);
  Start({.services = services, .seed = 82});
  for (int level = 1; level <= 5; ++level) {
    // Seed and monkey length belong together. Changing either gives other fights, and the fifth
    // may no longer stall.
    Do("monkey 1000");
    EXPECT_EQ(Do("win 1")["levels"].size(), 1) << "level " << level;
  }
}

TEST_F(BotTest, APlayerWhoNeverSteersDoesNotGetThroughTheFirstTenLevels) {
  Start({});
  Do("bot still");
  EXPECT_THAT(Game().Answer("win 10").dump(), HasSubstr("lost level"));
}

}  // namespace
