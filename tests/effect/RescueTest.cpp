/*
 * Runs the prison rescue from cage to dance and checks poses, motions and pieces at set moments.
 * The fixture swaps the authored skins for three plain ones before Init and registers the rescue
 * with the updater, so that running time advances its sequences.
 */
#include "content/effects/Rescue.h"
#include "effect/rescue/GirlInPrison.h"
#include "support/TestRun.h"

namespace App::Layer::Game {
namespace {

using namespace testing;

// The real cage, with three plain prisoners.
class RescueTest : public TestRun {
 protected:
  RescueTest() {
    Node& skins = At("PrisonGirl/res/skin");
    skins.DestroyChildrenNow();
    for (const char* name : {"ann", "bea", "cat"}) skins.AddChild(name).Add<Animator>().SetClip({});
    rescue.Init();
    Root().Add<ManagedUpdaterRoot>().Updater().Add(rescue);
  }

  Node& At(std::string_view path) { return rescue.GetNode().Require(path); }
  Node& Girl() { return rescue.GetGirlModelContainer()->GetNode(); }
  std::vector<std::string> Motions() {
    // Collects each known name whose bool is set, so a motion left on beside the new one shows up
    // as a second entry.
    std::vector<std::string> motions;
    for (const char* name : PrisonGirlModelContainer::kAnimationStateNames) {
      if (Girl().GetInChildren<Animator>()->GetBool(name)) motions.emplace_back(name);
    }
    return motions;
  }

  GirlInPrison& rescue = *Build(Root(), "GirlInPrison", Content::BuildRescue).Get<GirlInPrison>();
};

TEST_F(RescueTest, TheCageDropsAndBurstsAndSheJumpsAndDances) {
  // The loop form wraps the index round the three skins: 7 % 3 = 1, which is "bea".
  rescue.ReCreateGirlLoop(7);
  EXPECT_TRUE(Girl().Find("Model/bea(Clone)"));
  rescue.GetGirlModelContainer()->MotionFear(5);
  rescue.SetPrisonYToHigh();
  Node& pole = At("Prison/PrisonModel/Pole3");
  const Vec3 poleFoot = pole.LocalPosition();

  rescue.DoBreakAndEscapeSequence(2, 0.5f);
  EXPECT_FALSE(Girl().Require("Help").IsActiveSelf());
  RunSeconds(0.4f);
  EXPECT_NEAR(Girl().Position().y, 2, 0.1f);
  RunSeconds(0.9f);
  EXPECT_NEAR(Girl().Position().y, 0, 0.1f);
  EXPECT_THAT(Motions(), ElementsAre("Fear1"));
  RunSeconds(0.9f);
  EXPECT_THAT(Motions(), ElementsAre("JumpHappy"));
  RunSeconds(2.2f);
  EXPECT_THAT(Motions(), ElementsAre("Dance2"));

  const Vec3 outward = Normalized(Horizontal(poleFoot));
  EXPECT_FALSE(pole.IsActiveSelf());
  // A fallen pole lies with its top pointing away from the cage's middle, half a unit out from
  // where it stood.
  EXPECT_THAT(pole.Up(), IsNear(outward, 1e-3f));
  EXPECT_THAT(pole.LocalPosition(), IsNear(poleFoot + outward * 0.5f, 1e-3f));
  EXPECT_NEAR(At("Prison/PrisonModel/Ceil").LocalPosition().y, 20, 1e-3f);

  rescue.ResetBreak();
  EXPECT_TRUE(pole.IsActiveSelf());
  EXPECT_EQ(pole.LocalPosition(), poleFoot);
  EXPECT_LT(At("Prison/PrisonModel/Ceil").LocalPosition().y, 2);
}

TEST_F(RescueTest, AnEscapeLeavesAloneThePrisonerWhoReplacesHer) {
  rescue.ReCreateGirl(0);
  rescue.DoBreakAndEscapeSequence(1, 0);
  // The sequence was started for the first girl, so its later motions must not reach the one who
  // takes her place.
  rescue.ReCreateGirl(1);
  RunSeconds(3);
  EXPECT_THAT(Motions(), IsEmpty());
}

TEST_F(RescueTest, AnUnknownSkinIsReportedAndMissingPartsDoNothing) {
  // Here the index does not wrap: with three skins, 3 is the first one out of range.
  rescue.ReCreateGirl(3);
  rescue.ReCreateGirl("dot");
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  rescue.RandomGirlMotionWave();

  auto& bare = Root().AddChild("bare").Add<GirlInPrison>();
  bare.Init();
  bare.ReCreateGirlLoop(1);
  int completed = 0;
  // Even with no parts to move, a sequence has to complete, or whatever is chained to it would
  // never run.
  bare.DoBreakAndEscapeRandomSequence(1).OnComplete([&] { ++completed; });
  bare.DoMoveToHigh().OnComplete([&] { ++completed; });
  RunFrames(2);
  EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace App::Layer::Game
