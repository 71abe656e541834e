/*
 * Exercises small helpers that do not build on one another, from state machines, lotteries and
 * timers to easing, layout and copying. Tests that depend on time move it by running frames, at 30
 * frames to the second. Callbacks write to local lists or strings whose whole content is then
 * compared, so an extra call fails a test as surely as a missing one.
 */
#include <climits>

#include "engine/platform/Screen.h"
#include "engine/ui/Layout.h"
#include "foundation/layout/AspectFitters.h"
#include "foundation/motion/Easing.h"
#include "foundation/motion/TweenComponents.h"
#include "foundation/motion/TweenTemplate.h"
#include "foundation/random/NotDuplicationRandom.h"
#include "foundation/random/SeedRandom.h"
#include "foundation/random/WeightLottery.h"
#include "foundation/state/SimpleStateMachine.h"
#include "foundation/timing/CallTimeFilter.h"
#include "foundation/timing/CallTimer.h"
#include "foundation/timing/CoroutineRunner.h"
#include "foundation/timing/FunctionTimeUtil.h"
#include "foundation/timing/SimpleMethodChain.h"
#include "foundation/util/SerializeUtil.h"
#include "foundation/util/Text.h"
#include "support/TestRun.h"

namespace App {
namespace {

using namespace testing;
using UtilitiesTest = TestRun;

TEST_F(UtilitiesTest, AStateCountsItsRunsAndSettingItselfIsNoFreshEntry) {
  SimpleStateMachine machine;
  std::vector<std::pair<int, int>> seen;
  for (int state : {1, 2}) {
    machine.SetAction(state, [&] {
      seen.emplace_back(machine.CurrentState(), machine.CurrentCounter());
      if (machine.CurrentCounter() == 1) machine.SetState(2);
    });
  }
  machine.Run();
  machine.SetState(1);
  for (int run = 0; run < 5; ++run) machine.Run();
  // The fresh entry into 2 starts at counter 0. At counter 1 state 2 sets itself, which neither
  // restarts the counter nor lets it move on, hence the repeated pair. The run before the first
  // SetState records nothing.
  EXPECT_THAT(seen, ElementsAre(Pair(1, 0), Pair(1, 1), Pair(2, 0), Pair(2, 1), Pair(2, 1)));
}

TEST_F(UtilitiesTest, EachKeyOfALotteryWinsAsManyNumbersAsItsWeight) {
  WeightLottery<> lottery;
  int next = 0;
  lottery.RandomRange = [&next](int, int max) { return next++ % max; };
  lottery.SetTable({{7, 3}, {1, 1}, {4, 0}, {2, 1}, {5, -2}});
  std::vector<int> drawn(6);
  std::ranges::generate(drawn, [&] { return lottery.Lottery(); });
  // Weights of zero or less take no numbers, so five remain: 0 gives 1, 1 gives 2, 2 to 4 give 7,
  // and the sixth draw wraps round to 0.
  EXPECT_THAT(drawn, ElementsAre(1, 2, 7, 7, 7, 1));

  lottery.SetTable({{4, 0}});
  EXPECT_EQ(lottery.Lottery(), -1);
}

TEST_F(UtilitiesTest, EqualSeedsGiveEqualStreamsAndLeaveTheSharedOneAlone) {
  const auto draw = [](Util::SeedRandom& random) {
    std::vector<int> numbers(8);
    std::ranges::generate(numbers, [&] { return random.Range(0, 100); });
    return numbers;
  };
  Util::SeedRandom first(5), second(5);
  Random::Shared() = RandomStream(9);
  const std::vector<int> drawn = draw(first);
  const int shared = Random::Range(0, 1'000'000);
  EXPECT_EQ(draw(second), drawn);
  first.setSeed(5);
  EXPECT_EQ(draw(first), drawn);
  Random::Shared() = RandomStream(9);
  // The shared stream restarts at seed 9 and gives the same number without the draws that preceded
  // it the first time, so those draws took nothing from it.
  EXPECT_EQ(Random::Range(0, 1'000'000), shared);
}

TEST_F(UtilitiesTest, IndexesAreDrawnOnceEachUntilNoneIsLeft) {
  std::vector<int> used;
  const auto draw = [&used] {
    return Layer::Game::NotDuplicationRandom::IndexRandom(
        4, used, [](int a, int b) { return Random::Range(a, b); }, -1);
  };
  for (int i = 0; i < 4; ++i) draw();
  EXPECT_EQ(draw(), -1);
  EXPECT_THAT(used, UnorderedElementsAre(0, 1, 2, 3));
}

TEST_F(UtilitiesTest, NumbersAreGroupedAndSaturate) {
  // Overflowing sums, products and conversions stop at the int limits; -100,000 * 100,000 would be
  // -10,000,000,000. The minus sign of -100 earns no comma.
  const std::pair<int, const char*> cases[] = {{0, "0"},
                                               {999, "999"},
                                               {-100, "-100"},
                                               {1000, "1,000"},
                                               {SaturatingAdd(INT_MAX, 1), "2,147,483,647"},
                                               {SaturatingMultiply(-100'000, 100'000), "-2,147,483,648"},
                                               {SaturatingToInt(1e30), "2,147,483,647"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatThousands(value), text);
}

TEST_F(UtilitiesTest, ATimerFiresOnceAfterItsLengthenedDelay) {
  CallTimer timer;
  std::vector<float> firedAt;
  timer.Start(1, [&] { firedAt.push_back(Time::Now()); });
  timer.AddDelay(0.5f);
  // 90 frames are 3 s, so updates go on for about 1.5 s after the timer fires and a second call
  // would show.
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    timer.Update();
  }
  EXPECT_THAT(firedAt, ElementsAre(FloatNear(1.5f, 0.04f)));
}

TEST_F(UtilitiesTest, AFilterLetsACallThroughOnlyWhenMoreThanItsWaitHasPassed) {
  std::vector<float> calls, passed;
  Util::CallTimeFilter filter(0.5f, [&] { passed.push_back(Time::Now()); });
  for (int frame : {12, 60, 66, 75, 78}) {
    RunFrames(frame - Time::FrameCount());
    calls.push_back(Time::Now());
    filter.Run();
  }
  // The calls fall at 0.4, 2, 2.2, 2.5 and 2.6 s. The fourth must be exactly 0.5 s after the
  // second to test the boundary, where a call is still held back. Held-back calls do not restart
  // the wait, so the one at 2.6 s passes.
  ASSERT_EQ(calls[3] - calls[1], 0.5f);
  EXPECT_THAT(passed, ElementsAre(calls[1], calls[4]));
}

TEST_F(UtilitiesTest, ARunnerTakesOneStepACallWhateverTheRoutineWaitsFor) {
  int steps = 0;
  // The lambda is gone once the runner is built, so steps is passed as an argument, which the
  // coroutine frame keeps, and not captured.
  Util::CoroutineRunner runner(
      [](int* steps) -> Routine {
        ++*steps;
        co_yield WaitSeconds{10};
        ++*steps;
      }(&steps),
      true);
  EXPECT_EQ(steps, 1);
  // The ten-second wait is ignored: this call takes the routine to its end, and false reports that
  // nothing is left.
  EXPECT_FALSE(runner.UpdateOnceFrame());
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(Util::CoroutineRunner().UpdateOnceFrame());
}

TEST_F(UtilitiesTest, AChainStopsAtAFailureAndForgetsAnEarlierRun) {
  std::string trace;
  Component& host = Root().AddChild("Host").Add<Component>();
  SimpleMethodChain chain;
  chain.Add(SimpleMethodChain::Delayed(SimpleMethodChain::Immediate([&] { trace += "a"; }), 0.5f, host));
  chain.Add([&](const auto& done) { trace += "b", done(false); });
  const auto run = [&] { chain.Run([&] { trace += "done"; }, [&](int index) { trace += std::to_string(index); }); };
  run();
  run();
  EXPECT_FALSE(chain.Add(nullptr));
  RunSeconds(1);
  // Both runs reach a, but the completion of the first no longer counts, so b runs once. It
  // reports failure, and 1 is its index from zero.
  EXPECT_EQ(trace, "aab1");
}

TEST(Easing, EvalClampsItsTimeAndTheSingleKindsTakeTheirOwnSwing) {
  using namespace Easing;
  // Eval holds time at the duration, while EaseInQuad goes on past it: (3 / 2)^2 = 2.25, and 10 +
  // 2.25 * 10 = 32.5. An elastic amplitude and period of 0 fall back to the whole swing, 10, and
  // to 0.3 of the duration, 0.6 s.
  const std::pair<float, float> cases[] = {
      {Ease::Eval(EaseType::InQuad, 3, 2, 10, 20), 20},
      {EaseUtil::EaseInQuad(3, 2, 10, 20), 32.5f},
      {Ease::Eval(EaseType::OutBack, 0.5f, 0, 1), 1.0877f},
      {EaseUtil::EaseOutBack(1, 2, 0, 1, /*overshoot=*/3), 1.25f},
      {EaseUtil::EaseOutElastic(0.2f, 2, 0, 10, /*amplitude=*/0, /*period=*/0), 12.5f},
      {EaseUtil::EaseOutElastic(0.2f, 2, 0, 10, /*amplitude=*/20, /*period=*/0.8f), 18.6603f},
      {EaseUtil::EaseInElastic(1.8f, 2, 0, 10, /*amplitude=*/20, /*period=*/0.8f), 8.6603f},
  };
  for (const auto& [value, expected] : cases) EXPECT_NEAR(value, expected, 1e-3);
}

TEST_F(UtilitiesTest, APopKeepsItsTimingWithoutATarget) {
  Node& node = Root().AddChild("Pop");
  EXPECT_FLOAT_EQ(TweenTemplate::PopIn(nullptr, true).Duration(), 0.3f);
  EXPECT_FLOAT_EQ(TweenTemplate::PopIn(node, Vec3{2}, true).Duration(), 0.3f);
  EXPECT_EQ(node.LocalScale(), kZero);
  RunFrames(5);
  // 5 frames are about 0.17 s, when the scale has overshot 2; after 10 the 0.3 s are over and it
  // rests there exactly.
  EXPECT_GT(node.LocalScale().y, 2.2f);
  RunFrames(5);
  EXPECT_EQ(node.LocalScale(), Vec3{2});
}

TEST_F(UtilitiesTest, APulseStartsAfreshEachTimeItIsShown) {
  Node& node = Root().AddChild("Pulse");
  node.Add<TweenScaleAssertionLoop>();
  RunFrames(42);
  EXPECT_NEAR(node.LocalScale().x, 1.08f, 0.005f);
  node.SetActive(false).SetActive(true);
  RunFrames(1);
  EXPECT_NEAR(node.LocalScale().x, 1, 0.005f);
}

TEST_F(UtilitiesTest, AspectFitsScaleAnElementWithinItsParent) {
  using enum AspectFitterScale::AspectMode;
  Node& parent = Root().AddChild("Parent");
  RectTransform::Of(parent).SetSize({400, 100});
  // The scales fit an element of 100 by 100: at aspect 2 the largest box inside 400 by 100 is 200
  // by 100, scale 2 and 1, and the smallest one around it is 400 by 200, scale 4 and 2.
  for (const auto& [mode, scale] : {std::pair(FitInParent, Vec3{2, 1, 1}),
                                    {EnvelopeParent, {4, 2, 1}},
                                    {HeightControlsWidth, {2, 1, 1}},
                                    {WidthControlsHeight, {1, 0.5f, 1}}}) {
    auto& fitter = parent.AddChild("Fitted").Add<AspectFitterScale>();
    fitter.aspect_mode = mode;
    fitter.aspect = 2;
    fitter.RequestUpdate();
    EXPECT_EQ(fitter.GetNode().LocalScale(), scale);
  }
}

TEST_F(UtilitiesTest, ALayoutElementIsSizedOnlyWhenItsRectChanges) {
  Node& node = Root().AddChild("Element");
  RectTransform::Of(node).SetSize({200, 100});
  auto& element = node.Add<LayoutElement>();
  auto& controller = node.Add<AspectLayoutElementController>();
  controller.aspect_mode = AspectLayoutElementController::AspectMode::WidthControlsHeight;
  controller.aspect = 4;
  controller.RequestUpdate();
  EXPECT_EQ(element.minHeight, 50);
  element.minHeight = 7;
  controller.RequestUpdate();
  // The 7 set by hand survives because the rect is still 200 by 100; a width of 400 then gives 400
  // / 4 = 100.
  EXPECT_EQ(element.minHeight, 7);
  RectTransform::Of(node).SetSize({400, 100});
  controller.RequestUpdate();
  EXPECT_EQ(element.minHeight, 100);
}

TEST_F(UtilitiesTest, TheInnerAreaKeepsItsFitWhileTheScreenHasNoSize) {
  Node& area = Root().AddChild("Area");
  area.Add<Lib::SimpleInnerAreaFixedSize>();
  // A screen of 0 by 0 offers nothing to fit to, so the scale from the first pass stays.
  for (const auto& [width, height] : {std::pair(1536, 2048), {0, 0}}) {
    Screen::Resize(width, height);
    RunFrames(1);
    EXPECT_EQ(area.LocalScale(), (Vec3{0.75f, 0.75f, 1}));
  }
}

TEST_F(UtilitiesTest, ADeepCopyKeepsNestedValues) {
  const std::map<std::string, std::vector<int>> original{{"a", {1, -2}}, {"b", {}}};
  EXPECT_EQ(SerializeUtil::DeepCopy(original), original);
}

}  // namespace
}  // namespace App
