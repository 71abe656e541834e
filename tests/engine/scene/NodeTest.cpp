/*
 * Checks the node tree and its frame loop from outside: hook order, destruction, cloning, poses,
 * errors, holds, routines and restarts. Most tests hang a Probe on a node, run frames and then
 * compare the text that its hooks left in the trace, or plant a callback that acts in the middle
 * of an update. The trace is shared by all probes of a run and TakeTrace empties it, so a
 * comparison covers only what happened since the last one.
 */
#include "engine/core/Assets.h"
#include "engine/core/Callback.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "support/TestRun.h"

using namespace Engine;

namespace {

// Writes each hook that it gets into the run's trace.
class Probe : public Component {
 public:
  // A type of its own keeps PerRun<Trace>() apart from any other string that is kept per run.
  struct Trace : std::string {};

  Action onUpdate;
  Ref<Node> target;
  int authored = 0, running = 0;
  // The fields that a clone takes over. `running` is left out, so it is 0 again in a clone.
  auto Authored() { return std::tie(authored, target); }

 private:
  static void Note(const char* hook) { PerRun<Trace>() += hook; }
  void OnCreate() override { Note("create "); }
  void OnEnable() override { Note("enable "); }
  void OnDisable() override { Note("disable "); }
  void OnStart() override { Note("start "); }
  void OnDestroy() override { Note("destroy "); }
  void OnFixedUpdate() override { Note(Time::Delta() == Time::kFixedStep ? "step " : "wrong-step "); }
  void OnLateUpdate() override { Note("late "); }
  void OnUpdate() override {
    Note("update ");
    // A probe without a callback gets here too, so calling an empty Action must do nothing.
    onUpdate();
  }
};

std::string TakeTrace() { return std::exchange(PerRun<Probe::Trace>(), {}); }

using NodeTest = TestRun;

TEST_F(NodeTest, HooksFollowTheHierarchy) {
  Node& parent = Root().AddChild("parent").SetActive(false);
  parent.AddChild("child [1]").Add<Probe>();
  RunFrames(1);
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_TRUE(Root().Find("parent/child [1]"));

  parent.SetActive(true);
  // Create and enable run inside SetActive itself, before any frame; start waits for the next
  // frame.
  EXPECT_EQ(TakeTrace(), "create enable ");
  RunFrames(1);
  EXPECT_EQ(TakeTrace(), "start step step update late ");

  parent.SetActive(false).SetActive(true);
  parent.Destroy();
  // Destroy leaves the node alive until the end of the next frame, so the probe still gets a full
  // round of hooks. It has no second start after being enabled again, and the second frame adds
  // nothing.
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "disable enable step step update late disable destroy ");
}

TEST_F(NodeTest, AComponentCanDestroyItselfAndALaterOneInMidPass) {
  const Ref<Probe> first = Root().AddChild("first").Add<Probe>(), second = Root().AddChild("second").Add<Probe>();
  first->onUpdate = [&, self = first.Get()] {
    // This drops the closure that is now running, yet its captures are read again below, so the
    // call has to keep the closure alive until it returns.
    self->onUpdate = nullptr;
    Root().DestroyChildrenNow();
    ++self->running;  // the memory outlives the frame
  };
  second->onUpdate = [] { FAIL(); };
  RunFrames(2);
  EXPECT_FALSE(first || second);
  // A Ref to a destroyed component tests false, and going through it throws instead of reaching
  // the old memory.
  EXPECT_THROW(first->running++, std::logic_error);
}

TEST_F(NodeTest, ACloneKeepsAuthoredValuesAndPointsAtItsOwnParts) {
  Node& outside = Root().AddChild("outside");
  Node& original = Root().AddChild("src").SetActive(false).SetLayer(3).SetLocalScale(2);
  Probe& inner = original.Add<Probe>();
  inner.authored = inner.running = 5;
  inner.target = original.AddChild("part");
  inner.target->Add<Probe>().target = outside;

  Node& clone = original.Clone(outside);
  EXPECT_FALSE(clone.IsActiveSelf());
  // The original "part" was never given a layer, so its 3 comes from the parent it was added to.
  EXPECT_EQ(clone.Require("part").Layer(), 3);
  EXPECT_EQ(clone.Get<Probe>()->authored, 5);
  EXPECT_EQ(clone.Get<Probe>()->running, 0);
  // A reference to a node inside the copied tree is turned to the copy; one that leads outside, as
  // below, stays as it was.
  EXPECT_EQ(clone.Get<Probe>()->target, clone.Find("part"));
  EXPECT_EQ(clone.Require("part").Get<Probe>()->target, &outside);
}

TEST_F(NodeTest, WorldPoseFollowsParentsAndSurvivesReparenting) {
  Node& parent = Root().AddChild("parent").SetLocalEuler({0, 90, 0}).SetLocalScale(2);
  Node& child = parent.AddChild("child").SetLocalPosition(kForward);
  // The quarter turn carries forward to right and the scale doubles it: (0, 0, 1) becomes (2, 0,
  // 0).
  EXPECT_THAT(child.Position(), IsNear(Vec3(2, 0, 0), 1e-5));
  parent.SetLocalPosition(kUp);
  // Keeps the world pose, so the parent's lift, scale and turn all move into the child's local
  // values.
  child.SetParent(Root());
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 1, 0), 1e-5));
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2), 1e-5));
  EXPECT_THAT(child.Forward(), IsNear(kRight, 1e-5));

  // A scale of 0 cannot be divided out again; the local position must become zero, not infinite or
  // NaN.
  child.SetParent(parent.SetLocalScale(0));
  EXPECT_EQ(child.LocalPosition(), kZero);
}

TEST_F(NodeTest, AnExceptionIsLoggedAndOnlyAFatalOneEndsTheRun) {
  Probe& thrower = Root().AddChild("a").Add<Probe>();
  int updates = 0;
  Root().AddChild("b").Add<Probe>().onUpdate = [&] { ++updates; };
  thrower.onUpdate = [] { throw std::runtime_error("oops"); };
  RunFrames(1);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(Runtime::Current().ExitStatus());

  thrower.onUpdate = [] { Assets::Read("no/such/file"); };
  RunFrames(1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("oops", testing::HasSubstr("no/such/file")));
  EXPECT_EQ(Runtime::Current().ExitStatus(), EXIT_FAILURE);
}

TEST_F(NodeTest, AStallIsClampedAndAHoldStopsEverythingButItsOverlay) {
  Runtime::Current().RunFrame(60);
  const float now = Time::Now();
  EXPECT_LT(now, 0.2f);

  Root().AddChild("game").Add<Probe>().onUpdate = [] { FAIL(); };
  Node& overlay = Root().AddChild("overlay");
  std::optional<FrameHold> hold(std::in_place, overlay);
  overlay.Add<Probe>().onUpdate = [&] { hold.reset(); };
  // Throws away the create and enable hooks of the two probes just added.
  TakeTrace();
  RunFrames(1);
  // Only the overlay's probe ran, without fixed steps. Releasing the hold in mid-frame does not
  // let "game" update or time move within that same frame.
  EXPECT_EQ(TakeTrace(), "start update late ");
  EXPECT_EQ(Time::Now(), now);
  EXPECT_FALSE(FrameHold::Overlay());
}

Routine NoteFrameAfter(float seconds, std::vector<int>* frames) {
  co_yield WaitSeconds{seconds};
  frames->push_back(Time::FrameCount());
}

TEST_F(NodeTest, RoutinesWaitNestAndStopWithTheirOwner) {
  std::vector<int> frames;
  Probe& owner = Root().AddChild("owner").Add<Probe>();
  // The lambda object dies at the end of this statement while the coroutine lives on. The pointer
  // is therefore a parameter, which is copied into the coroutine's frame, and not a capture.
  owner.StartRoutine([](std::vector<int>* frames) -> Routine {
    co_yield NoteFrameAfter(1, frames);
    while (true) co_yield NoteFrameAfter(0, frames);
  }(&frames));
  RunFrames(32);
  owner.GetNode().SetActive(false).SetActive(true);
  RunFrames(2);
  // One second is over in frame 30, and a wait of 0 then ends once per frame. Disabling the owner
  // stops the routine for good: enabling it again adds no more frames.
  EXPECT_THAT(frames, testing::ElementsAre(30, 31, 32));
}

TEST_F(NodeTest, ANewRunStartsFromNothing) {
  const Ref<Probe> probe = Root().AddChild("old").Add<Probe>();
  RunFrames(3);
  Restart();
  EXPECT_FALSE(probe);
  // The old probe's hooks were never taken, so an empty trace shows that per-run data went with
  // the old run.
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_EQ(Time::FrameCount(), 0);
}

}  // namespace
