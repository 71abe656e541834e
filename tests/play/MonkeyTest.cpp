// Random input, begun on each screen because it would seldom get there by itself. Nothing may be logged as an error,
// and the game must still be playable afterwards. --gtest_random_seed=N gives other runs.
#include <numeric>

#include "engine/math/Random.h"
#include "play/AdFlow.h"

namespace {

using namespace testing;

// Each road ends on the screen where the random input is to begin. They are public so that the
// table of places can point to them.
class MonkeyRoads : public AdFlow {
 public:
  void ToIntro() { Begin(Example("preset-1"), At(kBossWithKey, {{"Coin", 5000}})); }
  void ToShopWithCoins() {
    Begin(Example("preset-2"), At(kTwoPlatforms, {{"Coin", 50000}}));
    OpenShop();
  }
  void ToReveal() {
    ToShopWithCoins();
    Press("RandomUnLockButton");
    UntilOffered(kCloseReveal);
  }
  void ToChoiceOfOne() {
    Begin(Example("preset-2"), At(7));
    Press("StartButton");
  }
  // The win over the boss adds the third key to the two in the save, and three keys open the
  // chests.
  void ToChests() {
    Begin(Example("gimmicks-and-boosters"), At(kBossWithKey, WithoutGauge({{"KeyCount", 2}})));
    WinPlainly();
    Until(Mode::KeyChests);
  }
  void ToMowing() {
    Begin(Example("preset-3"), At(kMowing));
    BeginFight();
  }
  void ToWaitForSkip() { AfterWatching(&AdFlow::ToLoss, kSkipAd); }
  void ToWaitForSkin() { AfterWatching(&AdFlow::ToShopOverBattle, kEarnedSkin); }
  void ToWaitForLevel() { AfterWatching(&AdFlow::ToLastAffordableLevel, "AdLevelUpTotalButton"); }
  void ToWaitForAlly() { AfterWatching(&AdFlow::ToArenaBoss, "BuyFriend/BuyFriend"); }
  void ToWaitForKeys() { AfterWatching(&AdFlow::ToLastKeySpent, "Bonus/Canvas/AdButton"); }

 private:
  // Stops right after the ad has been watched, without awaiting the answer, so that the random
  // input falls into the wait for the reward.
  void AfterWatching(void (AdFlow::*reach)(), const char* offer) {
    // Replaces the supply drawn by the test, since these places cannot be reached without an ad to
    // watch. It has to be set before the game starts.
    supply = "fill";
    (this->*reach)();
    Press(offer);
    WatchAd();
  }
};

struct Place {
  const char* name;
  void (MonkeyRoads::*reach)();
};

// The parameter's printed name becomes the end of the test's name, so each place needs a unique
// name of letters, digits or underscores.
void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

const Place kPlaces[] = {
    {"Intro", &MonkeyRoads::ToIntro},
    {"Shop", &MonkeyRoads::ToShopWithCoins},
    {"Reveal", &MonkeyRoads::ToReveal},
    {"ChoiceOfOne", &MonkeyRoads::ToChoiceOfOne},
    {"Jump", &MonkeyRoads::ToJump},
    {"Mowing", &MonkeyRoads::ToMowing},
    {"Win", &MonkeyRoads::ToRoulette},
    {"Loss", &MonkeyRoads::ToLoss},
    {"FullGauge", &MonkeyRoads::ToFullGauge},
    {"Chests", &MonkeyRoads::ToChests},
    {"WaitForSkip", &MonkeyRoads::ToWaitForSkip},
    {"WaitForSkin", &MonkeyRoads::ToWaitForSkin},
    {"WaitForLevel", &MonkeyRoads::ToWaitForLevel},
    {"WaitForAlly", &MonkeyRoads::ToWaitForAlly},
    {"WaitForKeys", &MonkeyRoads::ToWaitForKeys},
};

class Monkey : public MonkeyRoads, public WithParamInterface<Place> {};

INSTANTIATE_TEST_SUITE_P(, Monkey, ValuesIn(kPlaces), PrintToStringParamName());

TEST_P(Monkey, LeavesTheGamePlayable) {
  const std::string_view name = GetParam().name;
  // Gives each place its own run, repeatable from the flag. "Win" adds up to 87 + 105 + 110 = 302,
  // so with the flag at 1 the seed is 1302.
  seed = std::accumulate(name.begin(), name.end(), uint64_t{1000} * GTEST_FLAG_GET(random_seed));
  Engine::RandomStream random(seed);
  const auto anyOf = [&](std::initializer_list<const char*> choices) {
    // The upper end of the range is exclusive, or the index could run past the last choice.
    return choices.begin()[random.Range(0, static_cast<int>(choices.size()))];
  };

  // "fill" is listed twice, so half of the draws have ads to show.
  supply = anyOf({"fill", "fill", "fail", "none"});
  (this->*GetParam().reach)();
  Do(anyOf({"clock even", "clock uneven"}));
  Do("monkey 250");
  Do(anyOf({"resize 112 160", "resize 160 2000", "resize 1512 2160"}));
  Do("monkey 150");
  // Back to an ordinary size, so that the final check does not depend on the one drawn.
  Do("resize 540 960");
  // An ad may still be open or its reward on the way, and the game counts as stuck or not only
  // after that.
  AwaitAnswer();
  ExpectNotStuck();
}

}  // namespace
