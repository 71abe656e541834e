/*
 * Runs the same rules of falling, winning and targeting against two referees, PlatformPlayLogic
 * and ArenaReferee, and then the points in which they differ. Start spawns the fighters, places
 * them and hands the referee the records and flights; after that a test moves fighters with Put
 * and calls Judge for one update and its verdict. Fighter ids begin with the player at 0, so the
 * npc at index i has id i + 1, while its record and flight stay at i.
 */
#include "actor/DuelTest.h"
#include "layer/FakeGround.h"
#include "layer/battle/Referee.h"

namespace App::Layer::Game {
namespace {

using namespace Actor;
using namespace testing;
using enum eResultStatus;

// One unit beyond the disc and well short of the island, so off the ground on either side of the
// origin.
constexpr Vec3 kOverTheEdge{6, 0, 0};

// Nobody moves unless the test moves them. Fighter 0 is the player, who starts at the origin.
template <class Kind>
class RefereeTest : public DuelTest {
 protected:
  struct Npc {
    Vec3 position;
    bool isAlly = false;
    int platform = 0;
  };

  void Start(const std::vector<Npc>& npcs) {
    std::vector<ActorParam> params(npcs.size(), Duel::Opponent());
    for (size_t i = 0; i < npcs.size(); ++i) {
      params[i].npc_isFriendly = npcs[i].isAlly;
      params[i].platformIndex = npcs[i].platform;
    }
    duel->Spawn(Duel::Player(), params);
    // Positions are set before StartPlay, because the first targets are chosen there, without an
    // update.
    Put(0, kZero);
    for (int i = 0; i < std::ssize(npcs); ++i) {
      Put(i + 1, npcs[i].position);
      records.push_back({duel->actors.npcs[i]});
      flights.emplace_back(duel->actors.npcs[i].Get(), duel->actors.pc.Get());
    }
    // The lists are complete before they are handed over. The referee goes on working with them: a
    // test that later changes a record expects the next update to notice.
    referee.StartPlay({records, flights, duel->actors.pc, ground, 0});
  }
  void Put(int id, Vec3 position) { duel->Fighter(id).GetNode().SetPosition(position); }
  eResultStatus Judge() {
    referee.Update();
    return referee.ResultStatus();
  }

  NPCController* Fighter(int id) { return duel->actors.npcs.at(id - 1); }
  std::vector<NPCController*> Fallen() { return {referee.JustDeadEnemies().begin(), referee.JustDeadEnemies().end()}; }
  // The id of the fighter that this one attacks, or -1.
  int TargetOf(int id) {
    // Starts at 0 to include the player. A target that is no fighter, such as an item, gives -1 as
    // well.
    for (int other = 0; other <= std::ssize(records); ++other) {
      if (duel->Ai(id).target.Get() == &duel->Fighter(other).GetNode()) return other;
    }
    return -1;
  }

  FakeGround ground;
  std::vector<NpcLiveInfo> records;
  std::vector<HomeRunPosAnim> flights;
  Kind referee;
};

using BothReferees = Types<PlatformPlayLogic, ArenaReferee>;
TYPED_TEST_SUITE(RefereeTest, BothReferees);

TYPED_TEST(RefereeTest, ReportsEachFallOnceAndIsWonWithTheLast) {
  this->Start({{{1, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}}});
  this->Put(1, {1, 9, 0});  // high above the ground is not off it
  this->Put(2, kOverTheEdge);
  this->Put(3, -kOverTheEdge);
  EXPECT_EQ(this->Judge(), None);
  EXPECT_THAT(this->Fallen(), ElementsAre(this->Fighter(2), this->Fighter(3)));
  EXPECT_EQ(this->referee.LivingEnemyCount(), 1);
  EXPECT_FALSE(this->flights[0].IsPlaying());
  EXPECT_TRUE(this->flights[1].IsPlaying());

  // Nobody has moved. The list of the fallen covers just the latest update, so it is empty again.
  EXPECT_EQ(this->Judge(), None);
  EXPECT_THAT(this->Fallen(), IsEmpty());

  this->Put(1, kOverTheEdge);
  EXPECT_EQ(this->Judge(), Win);
  this->Put(0, kOverTheEdge);
  // The verdict is final: a player who falls after the win does not turn it into a loss.
  EXPECT_EQ(this->Judge(), Win);
}

TYPED_TEST(RefereeTest, FallingWithTheLastOpponentWinsAndPutsThePlayerBack) {
  this->Start({{{1, 0, 0}}});
  this->Put(0, {0, 0, -4.9f});
  // This update matters for the last line: it notes (0, 0, -4.9) as the player's latest place on
  // the ground, and the player returns to exactly that point.
  EXPECT_EQ(this->Judge(), None);
  this->Put(0, {0, 0, -5.2f});
  this->Put(1, kOverTheEdge);
  EXPECT_EQ(this->Judge(), Win);
  EXPECT_EQ(this->Position(0), Vec3(0, 0, -4.9f));
}

TYPED_TEST(RefereeTest, OutStaysOutOverAnotherPieceOfGround) {
  this->Start({{{1, 0, 0}}, {{2, 0, 0}}});
  // The second place is solid ground and the third is off it again. An opponent who is out neither
  // comes back to life on the island nor falls a second time.
  for (const Vec3& place : {kOverTheEdge, FakeGround::kIsland, FakeGround::kIsland * 2.f}) {
    this->Put(1, place);
    EXPECT_EQ(this->Judge(), None);
    EXPECT_EQ(this->referee.LivingEnemyCount(), 1);
    EXPECT_THAT(this->Fallen(), SizeIs(place == kOverTheEdge ? 1 : 0));
  }
}

TYPED_TEST(RefereeTest, EverybodyAttacksTheNearestOfTheOtherSide) {
  // Opponent 1 is as near to the ally as to the player.
  this->Start({{{1, 0, 0}}, {{4, 0, 0}}, {.position = {2, 0, 0}, .isAlly = true}});
  const auto targets = [this] {
    return std::vector{this->TargetOf(0), this->TargetOf(1), this->TargetOf(2), this->TargetOf(3)};
  };
  // Along x the player is at 0, the opponents at 1 and 4, the ally at 2. Opponent 1 has both at
  // distance 1 and takes the player; opponent 2 is 2 from the ally and 4 from the player, so it
  // takes the ally.
  EXPECT_THAT(targets(), ElementsAre(1, 0, 3, 1));

  this->Put(1, kOverTheEdge);
  this->Judge();
  // A fighter who is out has no target and is nobody's target; the others turn to the next nearest
  // at once.
  EXPECT_THAT(targets(), ElementsAre(2, -1, 3, 2));

  this->Put(3, kOverTheEdge);
  EXPECT_EQ(this->Judge(), None);
  EXPECT_THAT(targets(), ElementsAre(2, -1, 0, -1));
  EXPECT_TRUE(this->flights[2].IsPlaying());
  EXPECT_THAT(this->Fallen(), IsEmpty()) << "an ally's fall is no kill";
}

TYPED_TEST(RefereeTest, AnAllyWhoSitsOutIsNeitherJudgedNorAttacked) {
  this->Start({{{4, 0, 0}}, {.position = {5.5f, 0, 0}, .isAlly = true}});
  // The ally stands off the ground and nearer to the opponent, 1.5 against the player's 4. Sitting
  // out keeps it alive and makes the opponent choose the player.
  this->records[1].isEnable = false;
  this->Judge();
  EXPECT_TRUE(this->records[1].isLive);
  EXPECT_EQ(this->TargetOf(1), 0);
}

TYPED_TEST(RefereeTest, OnlyAPlatformBlamesAnOpponentWhoIsAlreadyOut) {
  this->Start({{{-3, 0, 0}}, {{3, 0, 0}}, {{0, 0, 0}}, {.position = {4.9f, 0, 0}, .isAlly = true}});
  this->Put(3, kOverTheEdge);
  this->Put(0, {5.5f, 0, 0});
  EXPECT_EQ(this->Judge(), Lose);
  // From the player at 5.5, opponent 3 is 0.5 away but falls in the same update, and opponent 2 is
  // 2.5 away. The arena passes over the fallen one and names 2, the platform names 3. The ally at
  // 0.6 is not blamed by either.
  EXPECT_EQ(this->referee.PcKillerEnemy(), this->Fighter(std::is_same_v<TypeParam, ArenaReferee> ? 2 : 3));
}

TYPED_TEST(RefereeTest, AGroundWithoutOpponentsIsWonAtOnce) {
  this->Start({});
  EXPECT_EQ(this->Judge(), Win);
  EXPECT_THAT(this->Fallen(), IsEmpty());
}

using PlatformRefereeTest = RefereeTest<PlatformPlayLogic>;

TEST_F(PlatformRefereeTest, LeavesTheOpponentsOfOtherPlatformsAlone) {
  // The first would be judged as fallen and the second would be the nearest target, if platform 1
  // counted. Only the third belongs to this fight, so its fall alone wins it.
  Start({{.position = {0, 0, 15}, .platform = 1}, {.position = {0.5f, 0, 0}, .platform = 1}, {{3, 0, 0}}});
  EXPECT_EQ(referee.EnemyCount(), 1);
  EXPECT_EQ(Judge(), None);
  EXPECT_TRUE(records[0].isLive);
  EXPECT_EQ(TargetOf(0), 3);

  Put(3, kOverTheEdge);
  EXPECT_EQ(Judge(), Win);
  EXPECT_EQ(TargetOf(0), -1);
}

using ArenaRefereeTest = RefereeTest<ArenaReferee>;

TEST_F(ArenaRefereeTest, APlayerWhoCannotSteerFetchesItemsFirst) {
  Start({{{1, 0, 0}}});
  ground.items = {Root().AddChild("Far").SetPosition({0, 0, 4}), Root().AddChild("Near").SetPosition({0, 0, -3})};
  Judge();
  EXPECT_EQ(TargetOf(0), 1);

  referee.playerSeeksItems = true;
  Judge();
  // The item at distance 3 goes before the opponent at distance 1, and before the item at 4. The
  // nearest enemy is still reported as such, apart from the player's target.
  EXPECT_EQ(duel->Ai().target->Name(), "Near");
  EXPECT_EQ(referee.EnemyNearestToPlayer(), Fighter(1));

  ground.items.clear();
  Judge();
  EXPECT_EQ(TargetOf(0), 1);
}

}  // namespace
}  // namespace App::Layer::Game
