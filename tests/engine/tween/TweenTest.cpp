/*
 * Checks the easing curves, single tweens and sequences against positions that can be worked out
 * by hand. The tests build a tween on the fixture's node, let time run through XAfter or
 * RunSeconds, and read the node's position. Times add up within a test, since a later XAfter goes
 * on from where the last one stopped. Callbacks that call FAIL mark paths that must not be taken.
 */
#include "engine/tween/Tweens.h"
#include "support/TestRun.h"

using namespace Engine;
using Tweens::Axis;

namespace {

struct TweenTest : TestRun {
  Tween SlideTo(float x, float seconds) {
    // Linear easing makes x proportional to time, so the expected values below need no curve.
    return Tweens::LocalMove(node, Axis::X, x, seconds).SetEase(EaseType::Linear);
  }
  float XAfter(float seconds) {
    RunSeconds(seconds);
    return node.LocalPosition().x;
  }

  // Initialised after the TestRun base, whose Root() it needs.
  Node& node = Root().AddChild("node");
};

TEST(Ease, MatchesTheClassicCurves) {
  using enum EaseType;
  // For example InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and InExpo at 0.5 is 2^-5 = 0.03125.
  // The OutBack, InOutBack and OutElastic rows leave the range from 0 to 1, so results must not be
  // clamped.
  const std::tuple<EaseType, float, float> cases[] = {{OutQuad, 0.5f, 0.75f},       {InOutCubic, 0.25f, 0.0625f},
                                                      {OutBack, 0.5f, 1.0877f},     {InOutBack, 0.25f, -0.0997f},
                                                      {InExpo, 0.5f, 0.03125f},     {OutElastic, 0.5f, 1.0156f},
                                                      {OutBounce, 0.5f, 0.765625f}, {InOutSine, 0.75f, 0.8536f}};
  for (auto [type, t, expected] : cases) EXPECT_NEAR(Eased(type, t), expected, 1e-4) << static_cast<int>(type);
}

TEST_F(TweenTest, EachStepOfASequenceReadsItsStartWhenItBegins) {
  int completions = 0;
  const Sequence sequence = Sequence::Create().Append(SlideTo(10, 1)).OnComplete([&] { ++completions; });
  sequence.Join(Tweens::LocalMove(node, Axis::Y, 4, 0.5f)).PrependInterval(0.5f);
  // After the prepended half second the slide has run for 0.5 s, so x is 5; the joined move
  // started with it and is already done.
  EXPECT_NEAR(XAfter(1), 5, 1e-3);
  EXPECT_EQ(node.LocalPosition().y, 4);

  sequence.Append(Sequence::Create().AppendInterval(0.5f).Append(SlideTo(20, 1)));
  // The slide to 20 was made while x was 5 but begins at 2 s, when x is 10. Half a second in, it
  // is at 15; a start read too early would give 12.5.
  EXPECT_NEAR(XAfter(1.5f), 15, 1e-3);
  EXPECT_EQ(XAfter(0.5f), 20);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, LoopsRepeatTheirCallbacksButNotTheirDelay) {
  int rounds = 0;
  const Sequence loop = Sequence::Create().SetDelay(1).SetLoops(Tween::kForever);
  loop.AppendCallback([&] { ++rounds; }).Append(SlideTo(10, 1));
  // The delay ends at 1 s and rounds begin at 1, 2 and 3 s, so at 3.5 s the third is half done. A
  // delay in each round would leave fewer rounds.
  EXPECT_NEAR(XAfter(3.5f), 5, 1e-3);
  EXPECT_EQ(rounds, 3);

  loop.Pause();
  EXPECT_NEAR(XAfter(1), 5, 1e-3);
  loop.Restart();
  // Restart also lifts the pause, or x would not move at all.
  EXPECT_NEAR(XAfter(1.2f), 2, 1e-3);
  // Completing a loop without end must still return.
  loop.Kill(true);
  EXPECT_FALSE(loop.IsActive());
}

TEST_F(TweenTest, AYoyoSequenceComesBackThroughItsSteps) {
  Sequence::Create().Append(SlideTo(10, 1)).Append(SlideTo(30, 1)).SetLoops(2, Tween::Loop::Yoyo);
  // The way back takes the steps in reverse: 30 to 10 from 2 s to 3 s, then 10 to 0. At 2.5 s x is
  // 20 and at 3.5 s it is 5.
  EXPECT_NEAR(XAfter(2.5f), 20, 1e-3);
  EXPECT_NEAR(XAfter(1), 5, 1e-3);
  EXPECT_EQ(XAfter(1), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndReplaceTheirOwnSequence) {
  Sequence handle = Sequence::Create();
  handle.AppendCallback([&] {
    // Kills the sequence whose callback is running, so neither its next callback nor its
    // OnComplete may follow. The new sequence is empty and completes by itself; killing it with
    // completion from its own OnComplete must not call that again.
    handle.Kill();
    handle = Sequence::Create().OnComplete([&] {
      handle.Kill(true);
      handle = {};
      node.SetLocalPosition(kRight);
    });
  });
  handle.AppendCallback([] { FAIL(); }).OnComplete([] { FAIL(); });
  EXPECT_EQ(XAfter(0.1f), 1);
}

TEST_F(TweenTest, KillingWithCompletionPlaysOutTheRest) {
  bool called = false;
  Sequence::Create().Append(SlideTo(10, 1)).AppendCallback([&] { called = true; }).Append(SlideTo(3, 1)).Kill(true);
  // No frame has run: Kill(true) carries out the steps in order on the spot, to 10, the callback,
  // then to 3.
  EXPECT_TRUE(called);
  EXPECT_EQ(node.LocalPosition().x, 3);
}

TEST_F(TweenTest, DestroyingEndsATweenButHidingDoesNot) {
  bool unlinkedCompleted = false;
  const Tween alone = SlideTo(10, 1).OnComplete([] { FAIL(); });
  Sequence::Create().AppendInterval(1).SetLink(node).OnComplete([] { FAIL(); });
  // The sequence has no link, so it runs on to its end although the node that its step scales is
  // gone by then.
  Sequence::Create().Append(Tweens::Scale(node, 2, 1)).OnComplete([&] { unlinkedCompleted = true; });
  node.SetActive(false);
  EXPECT_NEAR(XAfter(0.5f), 5, 1e-3);
  node.DestroyNow();
  RunSeconds(1);
  EXPECT_FALSE(alone.IsActive());
  EXPECT_TRUE(unlinkedCompleted);
}

TEST_F(TweenTest, RelativeMovesAddUpAndTurnsGoPastAFullCircle) {
  Tweens::MoveBy(node, {1, 0, 0}, 1);
  Tweens::MoveBy(node, {2, 3, 0}, 0.5f);
  Tweens::LocalRotateBy(node, {0, 900, 0}, 1).SetEase(EaseType::Linear);
  RunSeconds(0.5f);
  // Half of 900 degrees is 450, a full circle and 90 more, which turns forward to right.
  EXPECT_THAT(node.Forward(), IsNear(kRight, 1e-3));
  RunSeconds(0.5f);
  EXPECT_THAT(node.Position(), IsNear(Vec3(3, 3, 0), 1e-4));
}

TEST_F(TweenTest, AJumpArcsAndAShakeEndsWhereItBegan) {
  Sequence::Create().Append(Tweens::Jump(node, {4, 0, 0}, 2, 1, 1)).Append(Tweens::ShakePosition(node, 1, {}));
  RunSeconds(0.5f);
  EXPECT_THAT(node.Position(), IsNear(Vec3(2, 2, 0), 1e-3));
  RunSeconds(0.6f);
  // At 1.1 s the jump is over and the shake has been running for 0.1 s.
  EXPECT_GT(Distance(node.Position(), {4, 0, 0}), 0.5f);
  RunSeconds(1);
  EXPECT_EQ(node.Position(), Vec3(4, 0, 0));
}

}  // namespace
