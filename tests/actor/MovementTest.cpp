/*
 * Steps the player alone and checks how pushes, steering, targets, obstacles and rushes add up to
 * its movement. Steer and TargetAt set what the AI walks by, Push queues a knock-back, and Step
 * then runs the fixed updates in which these take effect. A step is a sixtieth of a second, so
 * speeds are divided by 60, and a slide covers 19 times its first step in all.
 */
#include "actor/DuelTest.h"
#include "engine/platform/Input.h"
#include "foundation/scene/Layers.h"

namespace App::Layer::Game::Actor {
namespace {

struct Stick : IJoyStick {
  Vec2 Axis() const override { return axis; }
  Vec2 axis{0};
};

class MovementTest : public DuelTest {
 protected:
  void Steer(Vec3 direction) {
    input.AxisFromCamera = direction;
    duel->Ai().PcInputController = input;
  }
  Node& TargetAt(Vec3 position) { return *(duel->Ai().target = Root().AddChild("target").SetPosition(position)); }
  // The zero drains nothing from the knock-down gauge, so pushes in these tests slide the player
  // but don't fell it.
  void Push(Vec3 v, bool critical, bool byAi = true) { duel->Ai().Knockback(v, kZero, critical, 0.f, byAi); }

  PcInputController input;
};

TEST_F(MovementTest, HitsWaitForAnUnpausedStepAndAddUpUnlessCritical) {
  FightAlone();
  duel->Fighter().Pause(true);
  Push({6, 0, 0}, false);
  Step(5);
  EXPECT_EQ(Position().x, 0);

  duel->Fighter().Pause(false);
  Step();
  Push({6, 0, 0}, false);
  Step();
  // A push of 6 adds 0.1 a step, and 5% is lost before each move. The first step moves 0.095, the
  // second (0.095 + 0.1) * 0.95 = 0.18525.
  EXPECT_NEAR(duel->Ai().LastMovement.x, (0.1f * 0.95f + 0.1f) * 0.95f, 1e-5f);

  const Vec3 before = Position();
  Push({0, 0, 30}, true);
  Push({0, 0, 9}, true);
  Step(300);
  // The later critical replaces the push of 30 and also what was left of the slide along x: only 9
  // / 60 * 19 = 2.85 along z remains.
  EXPECT_THAT(Position() - before, IsNear(Vec3(0, 0, 9.f / 60 * 19), 1e-3f));
  EXPECT_EQ(duel->hits, (std::vector<Duel::Hit>{{0, "hit_6"}, {0, "hit_6"}, {0, "critical_9"}}));
}

TEST_F(MovementTest, ADefenceBuffWardsOffWeaponsButNotBumpersUntilItRunsOut) {
  FightAlone();
  const Node& barrier = duel->Fighter().GetNode().Require("Barrier");
  duel->Ai().EfficacyTask.Add(EfficacyDefence(1));
  Push(kRight, true);
  RunSeconds(0.5f);
  EXPECT_TRUE(duel->hits.empty());
  EXPECT_EQ(barrier.LocalScale(), kOne);
  EXPECT_TRUE(duel->Fighter().GetNode().Require("ItemGet/Defence").IsActiveSelf());

  // With `byAi` false the push gets through although the buff still has half a second to run.
  Push(kRight, false, false);
  RunSeconds(1);
  // By now 1.5 seconds have passed, so the buff of one second is over and the same push counts.
  Push(kRight, true);
  Step();
  EXPECT_EQ(duel->hits.size(), 2u);
  EXPECT_EQ(barrier.LocalScale(), kZero);
}

TEST_F(MovementTest, TheJoystickMovesAtFullSpeedAtOnceAndSpeedBuffsAddUp) {
  FightAlone();
  Steer({0.1f, 0, 0});
  Step();
  const float speed = duel->Ai().LastMovement.x;
  // A tenth of the stick's travel already gives the full speed, and in the first step.
  EXPECT_NEAR(speed, 19 * (1.3f / 600 - 0.0001f), 1e-4f);

  for (int i = 0; i < 2; ++i) duel->Ai().EfficacyTask.Add(EfficacyMoveSpeedIncrease(-1, 0.75f));
  duel->Ai().EfficacyTask.ClearByType<EfficacyDefence>();
  Step();
  // Two buffs of 0.75 add up to 1 + 1.5 = 2.5; multiplied they would give 3.06. Clearing the
  // defence type must leave them alone.
  EXPECT_FLOAT_EQ(duel->Ai().LastMovement.x, speed * 2.5f);
}

TEST_F(MovementTest, InputFollowsTheCamerasHeadingAndKeysOverrideTheStick) {
  Stick stick;
  stick.axis = {0.5f, -1};
  input.Init(&Root().AddChild("camera").SetLocalEuler({50, 90, 0}), &stick);
  input.ReadyExternals();
  Input::PostKey("W", true);
  Input::PostKey("S", true);
  RunFrames(1);
  input.Update();
  // A camera turned by 90 degrees looks along +x and has -z to its right; its downward tilt has no
  // effect. W wins over both S and the stick's -1, while the sideways 0.5 still comes from the
  // stick.
  EXPECT_THAT(input.AxisFromCamera, IsNear(Vec3(1, 0, -0.5f), 1e-4f));

  input.PermitIsEnableUpdate = [] { return false; };
  input.Reset();
  input.Update();
  EXPECT_EQ(input.AxisFromCamera, kZero);
  // The stick asks the controller's permit, even one that was set after Init.
  EXPECT_FALSE(stick.PermitIsEnableUpdate());
}

TEST_F(MovementTest, ItWalksToTheInnerSideOfItsTargetUnlessThatIsOffTheGround) {
  FightAlone(Duel::Player(), Bar(0.95f));
  TargetAt({3, 0, 0});
  Step(900);
  // It stops 1 short of the target on the side nearer the origin. Once that spot is no ground, the
  // target's own place is the goal.
  EXPECT_THAT(Position(), IsNear(Vec3(2, 0, 0), 0.15f));
  duel->Ai().IsGroundFunc = [](Vec3 position) { return position.x > 2.5f; };
  Step(900);
  EXPECT_THAT(Position(), IsNear(Vec3(3, 0, 0), 0.15f));
}

TEST_F(MovementTest, AFighterThatMustStayOnItsGroundStopsAtTheRim) {
  FightAlone();
  duel->Ai().NotMoveToOutOfGround = true;
  duel->Ai().IsGroundFunc = [](Vec3 position) { return position.x < 1; };
  Steer(kRight);
  Push({30, 0, 0}, true);
  Step(100);
  // Unhindered, the push alone would carry it 30 / 60 * 19 = 9.5 along x, far over the rim at 1.
  EXPECT_THAT(Position().x, FloatNear(0.98f, 0.02f));
}

TEST_F(MovementTest, OpponentsAndGimmicksBlockTheWay) {
  duel->Spawn(Duel::Player(), {Duel::Opponent()});
  duel->Fighter().Pause(false);
  Steer(kForward);
  Step(200);
  // Step runs no physics, so the fighter's own update has to find what is in its way.
  EXPECT_NEAR(Position().z, 2.5f - 0.4f, 0.05f);

  Root().AddChild("wall").SetLayer(Layers::Gimmick).SetPosition(kZero).Add<Collider>().SetSphere(0.5f);
  Steer(-kForward);
  Step(200);
  EXPECT_NEAR(Position().z, 0.7f, 0.05f);
}

TEST_F(MovementTest, ARushLastsTenStepsAndCoolsDownInSixty) {
  FightAlone();
  TargetAt({0, 0, 50});
  duel->actors.pc->Rush();
  Step(10);
  EXPECT_GT(duel->Ai().LastMovement.z, 0.5f);
  // Comes during the cooldown and has no effect. The cooldown counts from the start of the first
  // rush, so it is half over after 30 steps.
  duel->actors.pc->Rush();
  Step(20);
  EXPECT_NEAR(Position().z, -2 + 5, 0.8f);
  EXPECT_FLOAT_EQ(duel->actors.pc->RushCooldownNormalize(), 0.5f);
  Step(30);
  EXPECT_TRUE(duel->actors.pc->EnableRush());
}

}  // namespace
}  // namespace App::Layer::Game::Actor
