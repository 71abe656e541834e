/*
 * Plays small graphs and clips on one arm and compares its place with values worked out by hand.
 * The fixture's graph has a resting state, a blend of two held poses and a one-shot wave.
 * OffsetAfter reports how far the arm has moved from where it was placed, since clip keys are
 * offsets from there.
 */
#include "engine/anim/Animator.h"
#include "support/TestRun.h"

using namespace Engine;

namespace {

constexpr auto kTrigger = AnimatorGraph::Condition::Test::Trigger;

Clip HoldAt(Vec3 offset) { return Clip{.loop = true}.Move("arm", {{0, offset}}); }

struct Receiver : Component, AnimationEventReceiver {
  void OnAnimationEvent(int value) override {
    values.push_back(value);
    if (value < 0) GetNode().DestroyNow();
  }
  std::vector<int> values;
};

struct AnimatorTest : TestRun {
  AnimatorTest() {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("idle", {}).onExit = [this](Node&) { ++idleExits; };
    graph->states.push_back({"fight", {{HoldAt({4, 0, 0}), "run"}, {HoldAt({0, 0, 4}), "stop"}}});
    graph->AddState("wave", Clip{}.Move("arm", {{0, kZero}, {1, kUp, EaseType::Linear}})).speed = "pace";
    graph->defaults = {{"run", 1}, {"pace", 2}};
    graph->transitions = {{.to = "wave", .when = {{"wave", kTrigger}}},
                          {.from = "wave", .to = "idle", .afterEnd = true},
                          {.from = "idle", .to = "fight", .when = {{"fight"}}, .fadeSeconds = 1}};
    animator.SetGraph(graph);
  }
  Vec3 OffsetAfter(float seconds) {
    RunSeconds(seconds);
    return arm.LocalPosition() - kOne;
  }

  Node& body = Root().AddChild("body");
  Node& arm = body.AddChild("arm").SetLocalPosition(kOne);
  Animator& animator = body.Add<Animator>();
  int idleExits = 0;
};

TEST_F(AnimatorTest, ParametersSetWhileHiddenFadeIntoAWeightedBlend) {
  body.SetActive(false);
  animator.SetBool("fight", true);
  body.SetActive(true);
  // Half of the one-second fade has passed, so the arm is halfway from rest to (4, 0, 0).
  EXPECT_THAT(OffsetAfter(0.5f), IsNear(Vec3(2, 0, 0), 1e-3));
  animator.SetFloat("stop", 3);
  // The weights are run 1 and stop 3, so x is 4 * 1 / 4 = 1 and z is 4 * 3 / 4 = 3.
  EXPECT_THAT(OffsetAfter(1), IsNear(Vec3(1, 0, 3), 1e-3));
  EXPECT_EQ(idleExits, 1);

  animator.Rebind();
  EXPECT_THAT(OffsetAfter(1), IsNear(kZero, 1e-5));
}

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceAtItsPace) {
  animator.SetTrigger("wave");
  // At pace 2 the one-second clip is at 0.4 after 0.2 seconds and over after 0.5, so by 0.6 the
  // arm is back at rest.
  EXPECT_THAT(OffsetAfter(0.2f), IsNear(Vec3(0, 0.4f, 0), 1e-3));
  EXPECT_THAT(OffsetAfter(0.4f), IsNear(kZero, 1e-5));
  EXPECT_EQ(animator.CurrentState(), AnimId("idle"));
}

TEST_F(AnimatorTest, EventsFireOnceForEachShowingAndMayDestroyTheirNode) {
  const Ref<Receiver> receiver = body.Add<Receiver>();
  animator.SetClip(Clip{}.Fire(0, 1).Fire(1, 2));
  RunSeconds(1);
  EXPECT_THAT(receiver->values, testing::ElementsAre(1, 2));
  RunSeconds(2);
  // The clip does not loop, so its events stay silent once it has ended; showing the node again
  // starts it over.
  body.SetActive(false).SetActive(true);
  RunFrames(1);
  EXPECT_THAT(receiver->values, testing::ElementsAre(1, 2, 1));

  animator.SetClip(Clip{}.Fire(0, -1).Fire(0, 3));
  // The first event destroys the node while a second is due at the same moment; the Ref then tests
  // false.
  RunFrames(2);
  EXPECT_FALSE(receiver);
}

}  // namespace
