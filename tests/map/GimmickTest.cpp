/*
 * Tests the map's gimmicks: walls that crumble, vaults that lose points and bumpers, and the
 * debris their effects throw. The fixture places a gimmick and records each effect it asks for,
 * and at each completion how many effects had come before, which gives the order of the two. Touch
 * comes either from real colliders or from entries put straight into a gimmick's trigger log,
 * where the order of touchers matters. Vaults and bumpers ask OnTriggerGimmick about a toucher,
 * and its answer decides what follows.
 */
#include "content/effects/BattleEffects.h"
#include "map/MapRun.h"
#include "map/gimmick/BreakableGimmick.h"
#include "map/gimmick/GimmickEffect.h"

namespace App::Layer::Game {
namespace {

using namespace testing;
using enum effectType;

class GimmickTest : public MapRun {
 protected:
  // The callbacks are set after the gimmick has been placed, as in a run's first level.
  Gimmick& Place(const std::string& name) {
    Gimmick& gimmick = *map.SpawnGimmick(name, {1, 2.7f, 0}, {});
    map.OnCallGimmickEffect = [this](Gimmick&, const GimmickEffectInput& input) { effects.push_back(input.key); };
    map.OnGimmickComplete = [this](Vec3, Gimmick&) { effectsAtCompletion.push_back(effects.size()); };
    return gimmick;
  }

  Map& map = AddArenaMap();
  std::vector<effectType> effects;
  std::vector<size_t> effectsAtCompletion;
};

int CountShown(const Node& grid) {
  return static_cast<int>(std::ranges::count_if(grid.Children(), &Node::IsActiveSelf));
}

TEST_F(GimmickTest, AWallCrumblesOverThirtyFramesDownToItsFooting) {
  Gimmick& wall = Place("BreakableWall");
  // Place asks for a height of 2.7, but the gimmick stands on the ground at height 0.
  EXPECT_EQ(wall.RootTransform()->Position(), kRight);
  const Node& grid = wall.RootTransform()->Require("wrap/prs").Child(0);
  AddToucher("piece", kRight);
  // A second toucher at the same spot must not speed up the collapse.
  AddToucher("piece", kRight);

  RunFrames(2);
  EXPECT_EQ(CountShown(grid), 16);
  RunFrames(27);
  EXPECT_THAT(CountShown(grid), AllOf(Gt(4), Lt(16)));
  // 2 + 27 frames give 29 effects, one for each frame in spite of the two touchers.
  EXPECT_THAT(effects, AllOf(SizeIs(29), Each(break_1)));

  RunFrames(10);
  EXPECT_EQ(effects.back(), break_all);
  // The wall completes once, after its thirtieth effect, break_all; the four blocks still shown
  // are the footing.
  EXPECT_THAT(effectsAtCompletion, ElementsAre(30));
  EXPECT_EQ(CountShown(grid), 4);
  EXPECT_TRUE(grid.Child(3).IsActiveSelf());
}

TEST_F(GimmickTest, AVaultCountsOnlyAcceptedHitsOutsideItsCoolDown) {
  auto& vault = dynamic_cast<Vault&>(Place("Vault_red"));
  bool accept = false;
  int damaging = 0;
  map.OnTriggerGimmick = [&](Vec3, Vec3, Node&, bool isDamage, Gimmick&) {
    // Counts a hit only if it does damage and this callback accepts it; a refused one leaves the
    // vault at 4 points.
    damaging += accept && isDamage;
    return accept;
  };
  AddToucher("piece", kRight);
  RunFrames(5);
  EXPECT_EQ(vault.Hp(), 4);

  accept = true;
  RunFrames(5);
  // The toucher never leaves, yet five frames cost a single point because of the cool-down.
  EXPECT_EQ(vault.Hp(), 3);
  RunSeconds(2);
  // Four points take four hits: three give coin_1, the last gives coin_all, and completion follows
  // it.
  EXPECT_EQ(damaging, 4);
  EXPECT_THAT(effects, ElementsAre(coin_1, coin_1, coin_1, coin_all));
  EXPECT_THAT(effectsAtCompletion, ElementsAre(4));
  EXPECT_FALSE(vault.RootTransform()->Require("wrap").IsActiveSelf());
}

TEST_F(GimmickTest, ABumperGoesByTheLastAnswerAndSkipsTouchersThatAreGone) {
  Gimmick& bumper = Place("Bumper");
  map.OnTriggerGimmick = [](Vec3, Vec3, Node& other, bool, Gimmick&) { return other.Name() == "yes"; };
  // Writes the touchers into the log in a chosen order, so one frame handles them all. The one
  // named "gone" is destroyed after it was logged, which leaves an entry whose node no longer
  // exists.
  const auto touch = [&](std::vector<std::string> names) {
    effects.clear();
    for (const std::string& name : names) {
      Node& toucher = Root().AddChild(name);
      bumper.RootTransform()->Get<GimmickMessage>()->TriggerLogs.push_back({toucher});
      if (name == "gone") toucher.DestroyNow();
    }
    RunFrames(1);
    return effects;
  };
  EXPECT_THAT(touch({"yes", "no"}), IsEmpty());
  // "gone" is passed over without an answer, so the "yes" before it counts as the last one.
  EXPECT_THAT(touch({"no", "yes", "gone"}), ElementsAre(bump));
  EXPECT_THAT(touch({"gone"}), IsEmpty());
}

TEST_F(GimmickTest, AVaultSkipsTouchersThatAreGoneAndTakesTheNextHit) {
  auto& vault = dynamic_cast<Vault&>(Place("Vault"));
  std::vector<std::string> asked;
  map.OnTriggerGimmick = [&](Vec3, Vec3, Node& other, bool, Gimmick&) {
    asked.push_back(other.Name());
    return true;
  };
  std::vector<TriggerLog>& log = vault.RootTransform()->Get<GimmickMessage>()->TriggerLogs;
  Node& gone = Root().AddChild("gone");
  log.push_back({gone});
  log.push_back({Root().AddChild("here")});
  gone.DestroyNow();
  RunFrames(1);
  // The destroyed toucher is not asked about and does not use up the frame: the next entry still
  // takes the vault from 4 to 3.
  EXPECT_THAT(asked, ElementsAre("here"));
  EXPECT_EQ(vault.Hp(), 3);
}

TEST_F(GimmickTest, AnAnswerMayClearTheMap) {
  Place("Vault");
  Place("Bumper");
  // Destroys the gimmicks in the middle of their own update, so the code that asked must not touch
  // them, or go on through the old list, afterwards.
  map.OnTriggerGimmick = [&](Vec3, Vec3, Node&, bool, Gimmick&) { return map.ClearGimmick(), true; };
  AddToucher("body", kRight);
  RunFrames(3);
  EXPECT_EQ(map.GetNode().Require("MapBG/Gimmick/src").ChildCount(), 0);
}

TEST_F(GimmickTest, OutlineMarkersGiveWallsForTwoPatternsOnly) {
  const auto spawn = [&](eOutlineWallPattern pattern) {
    return map.SpawnGroundOutlineGimmick("ground_A_boss_01_m", pattern);
  };
  EXPECT_THAT(spawn(eOutlineWallPattern::All), IsEmpty());
  const auto walls = spawn(eOutlineWallPattern::RightLeft);
  ASSERT_THAT(walls, SizeIs(12));
  for (Gimmick* wall : walls) {
    EXPECT_TRUE(dynamic_cast<BreakableWall*>(wall));
    // Walls for the right and left stand well to the side of the middle, whichever side they are
    // on.
    EXPECT_GT(std::abs(wall->RootTransform()->Position().x), 3);
  }
}

TEST_F(GimmickTest, AGridWithTooFewBlocksStillBreaks) {
  // The name promises 2 by 1 by 9 blocks but only three exist; the collapse must stay within them,
  // and it leaves 2 x 1 = 2.
  Node& grid = Root().AddChild("BlockBuild_x2_z1_y9");
  for (int block = 0; block < 3; ++block) grid.AddChild("block");
  BlockGrid(Root()).Collapse();
  EXPECT_EQ(CountShown(grid), 2);
}

TEST_F(GimmickTest, DebrisLandsNearbyAndRemovesItself) {
  auto& effect = *Build(Root(), "effects", Content::BuildBattleEffects).GetInChildren<GimmickEffect>();
  const Node& pieces = effect.GetNode().Require("src");
  effect.Shot({coin_all, {0, 0.5f, 45}});
  RunSeconds(1.1f);
  ASSERT_EQ(pieces.ChildCount(), 30);
  for (const Node* piece : pieces.Children()) {
    // Height is dropped on both sides, so this measures how far each piece lies from the spot
    // below the shot.
    EXPECT_THAT(Distance(Horizontal(piece->Position()), {0, 0, 45}), AllOf(Gt(0.8f), Lt(1.64f)));
  }
  effect.Shot({bump, kZero});
  RunSeconds(1.1f);
  // After 2.2 seconds in all, the thirty pieces are gone and the bump has left none either.
  EXPECT_EQ(pieces.ChildCount(), 0);
}

}  // namespace
}  // namespace App::Layer::Game
