/*
 * Steps the scripted events of a battle by hand and compares their length, camera work, callbacks
 * and vibrations with fixed numbers. FighterEventsTest spawns a duel and owns two cameras, main
 * active and event inactive, which it lends to the events it tries. ResultEventsTest works on the
 * battle screens and drives the events that show a result there. RunningSteps advances an event
 * without letting frames pass, which suits events that count their own steps; an event that needs
 * frames is stepped in a loop with RunFrames, where 30 frames make one second.
 */
#include "actor/DuelTest.h"
#include "layer/Vibrations.h"
#include "layer/events/DanceEvent.h"
#include "layer/events/EventAddCoin.h"
#include "layer/events/EventWinRoulette.h"
#include "layer/events/EvtHomeRun.h"
#include "layer/events/HomeRunPosAnim.h"
#include "layer/platform/events/EvtLevelComplete.h"
#include "layer/platform/events/EvtMovePlatform.h"
#include "layer/platform/events/EvtWinMoveOut.h"
#include "ui/battle/BattleScreensTest.h"

namespace App::Layer::Game {
namespace {

using namespace testing;

// How many of its steps report that it is still running, with no frames between them.
int RunningSteps(EventBase& event) {
  // The cap turns an event that never ends into a wrong count of 1000 instead of a hang. The step
  // that returns false is not counted.
  int steps = 0;
  while (steps < 1000 && event.Step()) ++steps;
  return steps;
}

class FighterEventsTest : public Actor::DuelTest {
 protected:
  FighterEventsTest() { duel->Spawn(Duel::Player(), {Duel::Opponent()}); }

  // Both fighters must be spawned first, since the shot gets their nodes. A test that wants a gap
  // in the cast clears the pointer after this call.
  void Cast(KnockOutShot& shot) {
    shot.cameras = cameras;
    shot.hormerun_hitter = duel->Fighter(0).GetNode();
    shot.hormerun_target = duel->Fighter(1).GetNode();
  }

  CameraPair cameras{Root().AddChild("Main").SetPosition({0, 7, -9}), Root().AddChild("Event").SetActive(false)};
};

TEST_F(FighterEventsTest, KnockOutShotsBorrowThePictureFor80And120Steps) {
  EvtHomeRunV6 win;
  EvtHomeRunLoseV6 loss;
  // Both shots use the same camera pair, so the Fin at the end of the first round is what gives
  // the second one an active main camera to start from.
  for (const auto& [shot, steps] : {std::pair<KnockOutShot*, int>{&win, 80}, {&loss, 120}}) {
    int banners = 0;
    Cast(*shot);
    shot->EffAct = [&] { ++banners; };
    EXPECT_EQ(RunningSteps(*shot), steps);
    EXPECT_EQ(banners, 1);
    EXPECT_THAT(cameras.event->Position(), IsNear(Vec3(0.3f, 1, -9), 1e-3f));
    // The last step does not hand the picture back: the event camera stays on until Fin is called.
    EXPECT_TRUE(cameras.event->IsActiveSelf() && !cameras.main->IsActiveSelf());
    shot->Fin();
    EXPECT_TRUE(cameras.main->IsActiveSelf() && !cameras.event->IsActiveSelf());
  }
}

TEST_F(FighterEventsTest, AShotEndsWithoutItsCast) {
  EvtHomeRunV6 noTarget, noHitter;
  Cast(noTarget);
  Cast(noHitter);
  noTarget.hormerun_target = nullptr;
  noHitter.hormerun_hitter = nullptr;
  // Without a target the very first step reports the end, while a missing hitter still leaves the
  // full 80 steps. Fin is not called here, so main being active means that neither shot kept the
  // picture.
  EXPECT_EQ(RunningSteps(noTarget), 0);
  EXPECT_EQ(RunningSteps(noHitter), 80);
  EXPECT_TRUE(cameras.main->IsActiveSelf());
}

TEST_F(FighterEventsTest, TheLosingShotRidesAlongThenLetsGo) {
  EvtHomeRunLoseV6 shot;
  Cast(shot);
  shot.Step();
  // Measured after one step, because the first step is what places the camera for the shot.
  const float start = cameras.event->Position().z;
  std::vector<float> travelled;
  for (int step = 1; step <= 36; ++step) {
    shot.hormerun_target->SetPosition(shot.hormerun_target->Position() + kForward);
    shot.Step();
    if (step >= 29) travelled.push_back(cameras.event->Position().z - start);
  }
  // The target moves by one unit in every step. The camera keeps pace up to step 30 (29, 30), then
  // gains only 0.8, 0.72, 0.592 and 0.378, and stands still at 32.49 while the target flies on.
  EXPECT_THAT(travelled, Pointwise(FloatNear(0.01f), {29.f, 30.f, 30.8f, 31.52f, 32.112f, 32.49f, 32.49f, 32.49f}));
}

TEST_F(FighterEventsTest, AFlightRisesFor60StepsAndEndsAfter80) {
  duel->Fighter(0).GetNode().SetPosition({-1, 3, 0});
  duel->Fighter(1).GetNode().SetPosition(kZero);
  HomeRunPosAnim flight(&duel->Fighter(1), &duel->Fighter(0));
  flight.Play();
  // The hitter stands at (-1, 3, 0), yet the target turns to a level (-1, 0, 0): the difference in
  // height is left out of the facing.
  EXPECT_THAT(duel->Fighter(1).TransformForRotation().Forward(), IsNear(Vec3(-1, 0, 0), 1e-4f));
  for (int i = 0; i < 60; ++i) flight.Update();
  EXPECT_THAT(Position(1), IsNear(Vec3(20, 5, 0), 1e-3f));
  EXPECT_FALSE(flight.isFinished());
  for (int i = 0; i < 60; ++i) flight.Update();
  // The flight covers a third of a unit per step, 20 after 60 steps and 80/3 after 80. The last 40
  // updates of this loop come after its end and must not move the fighter; the height stays at 5
  // from step 60 on.
  EXPECT_THAT(Position(1), IsNear(Vec3(80.f / 3, 5, 0), 1e-3f));
  EXPECT_TRUE(flight.isFinished());
}

TEST_F(FighterEventsTest, ADanceCountsToItsLimitEvenWithNobodyToShow) {
  EventLoseDanceChar dance;
  std::vector<int> steps;
  dance.cameras = cameras;
  dance.callback_action = [&](int step) { steps.push_back(step); };
  dance.maxCallbackActionCount = 3;
  dance.Init();
  EXPECT_EQ(RunningSteps(dance), 3);
  // A step after the end must not call back again, or the list below would hold a fourth entry.
  EXPECT_FALSE(dance.Step());
  EXPECT_THAT(steps, ElementsAre(1, 2, 3));
}

TEST_F(FighterEventsTest, TheJumpLastsLongerWithAnAllyAndForABossesTaunt) {
  const Vibrations vibrations;
  constexpr Vec3 kLanding{1, 0, 13};
  constexpr Vec3 kFormation[] = {{-0.7f, 0, -0.4f}, {0.7f, 0, -0.4f}};
  const struct {
    bool withAlly, toBoss;
    float seconds;
  } kCases[] = {{false, false, 4.55f}, {true, false, 4.7f}, {true, true, 6.9f}};

  for (const auto& [withAlly, toBoss, seconds] : kCases) {
    duel->Spawn(Duel::Player(), {Duel::Opponent(), Duel::Opponent()});
    duel->actors.npcs[0]->isBoss = toBoss;
    // Taken before the jump, since the event camera has to end at the same offset from the landing
    // point as main had from the player at the start.
    const Vec3 cameraOffset = cameras.main->Position() - Position(0);
    Evt::EvtMovePlatform jump;
    jump.cameras = cameras;
    jump.pcController = duel->actors.pc;
    jump.endPcPosition = kLanding;
    jump.nextPlatformEnemies = {duel->actors.npcs[0]};
    // The empty first slot must be tolerated, and it does not shift the formation: the ally in
    // slot 1 lands at kLanding + kFormation[1], which is (1.7, 0, 12.6).
    jump.friendlyControllers = {nullptr, withAlly ? duel->actors.npcs[1] : nullptr};
    jump.friendlyRelativePositions = kFormation;

    int frames = 0;
    // The limit of 300 frames is ten seconds, well above the longest case of 6.9 seconds or 207
    // frames.
    for (; frames < 300 && jump.Step(); ++frames) RunFrames(1);
    EXPECT_NEAR(frames / 30.f, seconds, 0.05f);
    EXPECT_THAT(Position(0), IsNear(kLanding, 1e-3f));
    EXPECT_EQ(Length(Position(2) - kLanding - kFormation[1]) < 1e-3f, withAlly);
    EXPECT_THAT(cameras.event->Position(), IsNear(kLanding + cameraOffset, 1e-3f));
    EXPECT_THAT(vibrations.Take(), SizeIs(toBoss ? 30 : 0));
  }
}

// The battle drops the leap from the leap's own end, in a frame's tween pass, and nothing else keeps it.
TEST_F(FighterEventsTest, TheLeapOutHandsOverFromItsOwnEnd) {
  std::shared_ptr<EventBase> current = std::make_shared<Evt::EvtWinMoveOut>(duel->actors.pc.Get(), *cameras.event);
  int handedOverAt = 0, frames = 0;
  static_cast<Evt::EvtWinMoveOut&>(*current).OnComplete = [&] {
    current = std::make_shared<EventBase>();
    handedOverAt = frames;
  };
  // Zero in handedOverAt means "not yet", which works because the handover is expected around
  // frame 45 and not in frame 0.
  for (; frames < 100 && !handedOverAt; ++frames) {
    current->Step();
    RunFrames(1);
  }
  EXPECT_NEAR(handedOverAt / 30.f, 1.5f, 0.05f);
  EXPECT_FALSE(duel->actors.pc->TransformForPosition().IsActiveSelf());
  EXPECT_FALSE(current->Step());
}

class ResultEventsTest : public UI::BattleScreensTest {
 protected:
  // Two steps per frame give 60 steps per second, so 120 frames amount to 240 steps.
  void RunWith(EventBase& event, int frames) {
    for (int i = 0; i < frames; ++i) {
      event.Step();
      event.Step();
      RunFrames(1);
    }
  }
};

TEST_F(ResultEventsTest, TheCountUpBuzzesTwentyTimesAndCallsBackAtStep120) {
  const Vibrations vibrations;
  const int coins = GlobalModel::User().Coin;
  Evt::EventAddCoin countUp({.isWin = true}, nullptr, *screen);
  int step = 0;
  std::vector<int> calledAt;
  countUp.Callback = [&] { calledAt.push_back(step); };
  // The counter goes up before the step, so the callback sees the number of the step it is called
  // from. The final step, which returns false, is included: 122 means 121 running steps and the
  // end.
  do ++step;
  while (countUp.Step());

  EXPECT_EQ(step, 122);
  EXPECT_THAT(calledAt, ElementsAre(120));
  EXPECT_THAT(vibrations.Take(), AllOf(SizeIs(20), Each(Vibrations::kWeak)));
  // The count-up is only a display; the player's coins must not change through it.
  EXPECT_EQ(GlobalModel::User().Coin, coins);
}

TEST_F(ResultEventsTest, TheRouletteStopsOnlyAtFullSpeedAndThenOffersItsAd) {
  Evt::EventWinRoulette roulette(*screen, /*notUseStopButtonMode=*/false);
  roulette.Step();
  // Too early, after a single step: the request has to be dropped and not kept for later, or the
  // button would not be there after the 120 frames.
  roulette.StopRouletteInput();
  EXPECT_FALSE(IsShown("GameWinCoinAd/root/Lottery/ButtonStop"));
  RunWith(roulette, 120);
  EXPECT_TRUE(IsShown("GameWinCoinAd/root/Lottery/ButtonStop"));
  EXPECT_FALSE(IsShown("GameWinCoinAd/root/Ad"));

  roulette.StopRouletteInput();
  const int multiplier = screen->WinAdMag();
  EXPECT_FALSE(roulette.Step());
  // Further steps after the end must leave the drawn multiplier alone.
  RunWith(roulette, 20);
  EXPECT_EQ(screen->WinAdMag(), multiplier);
  EXPECT_FALSE(IsShown("GameWinCoinAd/root/Lottery/ButtonStop"));
  EXPECT_TRUE(IsShown("GameWinCoinAd/root/Ad"));
}

TEST_F(ResultEventsTest, TheClosingBannerWaitsForItsSecondAndForItsOwner) {
  Evt::EvtLevelComplete hurried(*screen);
  hurried.OnNext();
  EXPECT_TRUE(hurried.Step());
  // Five seconds of frames without a step do not shorten the wait, because the banner counts its
  // steps and not the time.
  RunSeconds(5);
  EXPECT_EQ(RunningSteps(hurried), 60);

  Evt::EvtLevelComplete held(*screen);
  RunWith(held, 200);
  // After 400 steps the second is long over, and only OnNext is still awaited; once it comes, the
  // next step ends the event.
  EXPECT_TRUE(held.Step());
  held.OnNext();
  EXPECT_FALSE(held.Step());
}

}  // namespace
}  // namespace App::Layer::Game
