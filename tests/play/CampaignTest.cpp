// The bot plays the real game from a new player's save. The sanitizer preset leaves out the tests named "Long...".

#include <set>

#include "engine/core/PerRun.h"
#include "play/GameRun.h"
#include "playtest/Journal.h"

namespace {

using testing::IsSupersetOf;

struct Campaign {
  std::string name;
  int levels = 0;
  std::vector<std::string> examples;  // their remote values are combined
  std::string ads = "fill";
};

// PrintToStringParamName takes the test's name from this output, so names must be unique within a
// list and made of letters and digits.
void PrintTo(const Campaign& campaign, std::ostream* out) { *out << campaign.name; }

class CampaignTest : public GameRun, public testing::WithParamInterface<Campaign> {};

TEST_P(CampaignTest, IsWonAndSaved) {
  const Campaign& campaign = GetParam();
  // The examples are merged over this, so one with an "ads" member of its own would win.
  Json services = {{"ads", campaign.ads}};
  for (const std::string& name : campaign.examples) services.merge_patch(Example(name));
  Start({.services = services});
  Do(fmt::format("win {}", campaign.levels));
  // Starting again makes the level below come from the save and not from memory. Levels count from
  // 1, so five wins lead to level 6.
  Restart();
  EXPECT_EQ(Do("state")["level"], campaign.levels + 1);
}

const Campaign kShort[] = {
    {"Preset0", 5},
    {"Preset1", 5, {"preset-1"}},
    {"Preset2", 5, {"preset-2"}},
    {"Preset3", 5, {"preset-3"}},
    {"DrawOnly", 5, {"draw-only"}},
    {"Gimmicks", 10, {"gimmicks-and-boosters"}},
    // Far enough to decline the offer of more keys.
    {"NoAds", 7, {}, "none"},
    {"FailingAds", 7, {}, "fail"},
    {"Arena", 5, {"arena"}},
    {"ArenaNoAds", 5, {"arena"}, "none"},
    {"ArenaFailingAds", 5, {"arena"}, "fail"},
};
// At four stages a cup, 48 levels are twelve cups and 24 are six.
const Campaign kLong[] = {
    {"PastTheLoop", 70},
    {"TwelveCups", 48, {"arena"}},
    {"ArenaGimmicks", 24, {"arena", "gimmicks-and-boosters"}},
    {"ArenaDrawOnly", 24, {"arena", "draw-only"}},
};
INSTANTIATE_TEST_SUITE_P(Short, CampaignTest, testing::ValuesIn(kShort), testing::PrintToStringParamName());
// The prefix "Long" becomes part of the test names, and by it the sanitizer preset leaves these
// out. A slow campaign belongs in kLong.
INSTANTIATE_TEST_SUITE_P(Long, CampaignTest, testing::ValuesIn(kLong), testing::PrintToStringParamName());

using LongPlayTest = GameRun;

TEST_F(LongPlayTest, ThirtyLevelsPassThroughEveryRewardAndAMowing) {
  constexpr int kMostSeconds = 2 * 60 * 60;
  Start({.services = Example("preset-2")});
  Do("bot on");
  std::set<std::string> seen;
  // Goes on until level 31 is reached. One round is 30 frames and counts as a second, so the limit
  // is 7200 rounds.
  for (int second = 0; Do("state")["level"] <= 30; ++second) {
    ASSERT_LT(second, kMostSeconds) << Do("state");
    Do("frames 30");
    // Sampled once a round, so a screen that comes and goes within 30 frames can be missed.
    seen.insert(Do("state")["logic"].get<std::string>());
  }
  EXPECT_THAT(seen, IsSupersetOf({"percentBonus", "keyChests", "chooseOne"}));
  // Taken once, after the loop, so that it holds the sounds of the whole run.
  const std::vector<std::string> sounds = Engine::PerRun<Journal>().Take().sounds;
  const std::set<std::string> heard(sounds.begin(), sounds.end());
  EXPECT_THAT(heard, IsSupersetOf({"22_mow", "25_big", "24_bonusclear"})) << "a field, and its hamburger";
}

}  // namespace
