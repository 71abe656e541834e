// Holds the shipped tables to the intended difficulty and pace. The knobs are in tools/tables/source. Every figure is
// taken over several seeds, so that a change which only reshuffles the luck does not fail.

#include <algorithm>

#include "data/GlobalModel.h"
#include "play/GameRun.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

constexpr uint64_t kSeeds = 4;

// Sums won levels together with the lost attempts before them. Three levels won in four attempts
// give a rate of 0.75. With nothing added both quotients are 0/0, a NaN that fails the bounds, so
// an empty tally must not be checked.
struct Tally {
  int wins = 0;
  int attempts = 0;
  double playSeconds = 0;

  void Add(const Json& level) {
    ++wins;
    attempts += level["attempts"].get<int>();
    playSeconds += level["playSeconds"].get<double>();
  }
  double WinRate() const { return static_cast<double>(wins) / attempts; }
  double SecondsPerAttempt() const { return playSeconds / attempts; }
};

class LongBalanceTest : public GameRun {
 protected:
  // Four seeds of fifty levels put 200 wins into the tallies before anything is judged, and the
  // bounds apply to the sums.
  void PlayFiftyLevels(const Json& services) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
      Start({.services = services, .seed = seed});
      for (int number = 1; number <= 50; ++number) WinAndCount(number);
    }
    // The opening holds three levels for each of four seeds, so twelve wins may take at most
    // thirteen attempts.
    EXPECT_LE(_opening.attempts - _opening.wins, 1) << "the first three levels are won first time";
    EXPECT_THAT(_all.WinRate(), AllOf(Ge(0.55), Le(0.9)));
    EXPECT_LT(_bosses.WinRate(), _crowds.WinRate());
    EXPECT_LE(_mostAttempts, 10) << "on level " << _hardestLevel;
    for (const Tally& fights : {_crowds, _bosses}) EXPECT_THAT(fights.SecondsPerAttempt(), AllOf(Ge(8), Le(45)));
  }

  Tally _all, _opening, _bosses, _crowds, _mowing;

 private:
  void WinAndCount(int number) {
    // Has to be read before the win, after which the state describes the next level. The roles
    // found here decide which tally the level goes to.
    const Json actors = Do("state")["actors"];
    const auto has = [&](const char* role) {
      return std::ranges::any_of(actors, [role](const Json& actor) { return actor["role"] == role; });
    };
    const Json level = Do("win 1")["levels"][0];
    _all.Add(level);
    (has("boss") ? _bosses : has("opponent") ? _crowds : _mowing).Add(level);
    if (number <= 3) _opening.Add(level);
    // Strictly greater, so that among equally hard levels the first one is named in the message.
    if (const int attempts = level["attempts"].get<int>(); attempts > _mostAttempts) {
      _mostAttempts = attempts;
      _hardestLevel = number;
    }
  }

  int _mostAttempts = 0;
  int _hardestLevel = 0;
};

TEST_F(LongBalanceTest, ThePlatformLevelsAreNeitherAWalkNorAWall) {
  PlayFiftyLevels(Json::object());
  EXPECT_LE(_mowing.SecondsPerAttempt(), 30);
}

TEST_F(LongBalanceTest, TheCupsAreNeitherAWalkNorAWall) { PlayFiftyLevels(Example("arena")); }

TEST_F(LongBalanceTest, APlayerWhoNeverSteersDoesNotGetThroughTheFirstTenCupStages) {
  Start({.services = Example("arena")});
  Do("bot still");
  EXPECT_THAT(Game().Answer("win 10").dump(), HasSubstr("lost level"));
}

using PriceTest = GameRun;

TEST_F(PriceTest, SixLevelsPayForALevelUpEverySecondLevelAndBringASkinWithinReach) {
  Start({});
  bool couldBuySkin = false;
  for (int level = 1; level <= 6; ++level) {
    Do("win 1");
    // Asked after each level and remembered, because coins may be spent again on the way. It is
    // enough that a skin was affordable once.
    couldBuySkin |= App::GlobalModel::IsEnoughCoinForBuyRandomAvatar();
  }
  EXPECT_TRUE(couldBuySkin);
  EXPECT_THAT(Do("save")["TotalUserLevel"].get<int>(), AllOf(Ge(3), Le(5)));
}

}  // namespace
