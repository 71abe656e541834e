/*
 * Checks how each weapon type turns the body, moves its weapons and ignores or takes blows. Most
 * tests arm the player with a straight bar, because its reach decides the spin, then run a known
 * number of steps and compare angles or offsets. Step drives the player alone, while the boomerang
 * and knock-down tests run whole frames. One turn a second is 360 / 60 = 6 degrees a step, so
 * expected rates are multiplied by 6; positive angles turn right.
 */
#include "actor/DuelTest.h"
#include "actor/ai/rotate/AutoRotate_Swing.h"

namespace App::Layer::Game::Actor {
namespace {

using enum eMultiWeaponType;

class WeaponTypeTest : public DuelTest {
 protected:
  // Measured from the fighter and without height, so it holds while the fighter moves.
  Vec3 Offset(int weapon) { return Horizontal(Weapon(weapon).GetPos() - Position()); }
  int ShownWeapons() { return static_cast<int>(duel->Fighter().GetNode().GetAllInChildren<PCWeapon>().size()); }
};

TEST_F(WeaponTypeTest, ShortWeaponsSpinFasterInBothModes) {
  const struct {
    eMultiWeaponType type;
    bool platform;
    float reach, turnsPerSecond;
  } cases[] = {{RightRotate, true, 0.05f, 7.3f},
               {LeftRotate, true, 0.2f, -6.6f},
               {RightRotate, false, 1.2f, 1},
               {RightDoubleSword, true, 1, 1},
               {LeftDoubleSword, true, 0.5f, -4.5f},
               {BonusRotate, true, 1, -1},
               {Sword, true, 0.5f, 0}};
  for (const auto& test : cases) {
    ActorParam player = Duel::Player(test.type);
    player.isSwing = test.platform;
    FightAlone(player, Bar(test.reach));
    // Gives the spin time to reach its full rate, since a new weapon starts slower.
    Step(100);
    EXPECT_NEAR(NextTurn(), test.turnsPerSecond * 6, 0.05f) << static_cast<int>(test.type);
  }
}

TEST_F(WeaponTypeTest, ANewWeaponHalvesTheSpinFiveTimes) {
  FightAlone(Duel::Player(), Bar(0.1f));
  Step(100);
  duel->Ai().CreateWeapon(Bar(0.1f));
  Step(4);
  // NextTurn takes a step itself, so this measures the fifth step: 43.8 degrees halved five times
  // is about 1.37. The second call measures the sixth, where the spin is growing again by half a
  // degree.
  EXPECT_NEAR(NextTurn(), 7.3f * 6 / 32, 0.02f);
  EXPECT_NEAR(NextTurn(), 7.3f * 6 / 32 + 0.5f, 0.02f);
}

TEST_F(WeaponTypeTest, ALongSwingLosesSpeedPowerAndTipSizeInItsFourthAndFifthTurn) {
  FightAlone(Duel::Player(), Bar(1));
  // Sums the real turns instead of counting steps, because the speed changes on the way.
  float turned = 0;
  while (turned < 3 * 360 - 10) turned += NextTurn();
  // Ten degrees before the fourth turn nothing has faded yet.
  EXPECT_FLOAT_EQ(Weapon().GetCriticalPower(), 8);
  EXPECT_FLOAT_EQ(Weapon().GetStart()->LocalScale().x, 1.6f);

  while (turned < 4 * 360) turned += NextTurn();
  // At the end of the fourth turn a fifth of the speed is left, 1.2 degrees a step. Critical power
  // has gone from 8 to about 0 and the tip has shrunk to half its size.
  EXPECT_NEAR(NextTurn(), 0.2f * 6, 0.03f);
  EXPECT_NEAR(Weapon().GetCriticalPower(), 0, 0.01f);
  EXPECT_NEAR(Weapon().GetStart()->LocalScale().x, 0.8f, 0.01f);

  while (turned < 5 * 360) turned += NextTurn();
  // The cycle starts over after five turns, at full speed.
  EXPECT_NEAR(NextTurn(), 6, 0.03f);
}

TEST(SwingCycle, WrapsBothWaysAndMayBeEmpty) {
  AutoRotate_Swing swing;
  // The answers fit a cycle of five whose turns 3 and 4, counted from 0, are slow: -1 wraps to 4,
  // -3 to 2 and 8 to 3.
  EXPECT_TRUE(swing.IsSlowDownMode(-1));
  EXPECT_FALSE(swing.IsSlowDownMode(-3));
  EXPECT_TRUE(swing.IsSlowDownMode(8));
  swing.SwingCycle.clear();
  // An empty cycle has no length to wrap by, and it must count as never slow.
  EXPECT_FALSE(swing.IsSlowDownMode(3));
}

TEST_F(WeaponTypeTest, ASpearTurnsToItsTargetAndPausesAfterACritical) {
  FightAlone(Duel::Player(Spear), Bar(0.5f));
  Step(30);
  // Without a target the spear keeps its heading.
  EXPECT_EQ(NextTurn(), 0);

  // The target shares the player's starting z of -2, so the way to it runs straight along +x.
  duel->Ai().target = Root().AddChild("target").SetPosition({100, 0, -2});
  Step(200);
  EXPECT_THAT(duel->Fighter().TransformForRotation().Forward(), IsNear(kRight, 0.02f));

  Weapon().DoesKnockBack(kRight, kZero, true, {});
  Step(31);
  // The pause covers 31 steps after the critical; movement input is back in the 32nd.
  EXPECT_EQ(duel->Ai().LastMoveInput, kZero);
  Step();
  EXPECT_NE(duel->Ai().LastMoveInput, kZero);
}

TEST_F(WeaponTypeTest, OnlyAGlancingBlowKnocksASpearAside) {
  // Of these strengths 0.05 is too weak to turn the spear and 0.7 too strong to count as glancing.
  // In between, the sign of the push picks the side.
  for (const auto& [push, degrees] : {std::pair{0.05f, 0.f}, {0.3f, 30.f}, {-0.3f, -30.f}, {0.7f, 0.f}}) {
    Node& body = Root().AddChild("body").SetPosition({4, 0, 0});
    SpearRotate().OnHitWeapon(body, kForward * push, {4, 0, 1});
    EXPECT_NEAR(SignedAngle(kForward, body.Forward(), kUp), degrees, 0.05f) << push;
  }
}

TEST_F(WeaponTypeTest, FunnelsOrbitAtAThirdOfTheirSpin) {
  const struct {
    eMultiWeaponType type;
    float scale;
    // A spin of 90 degrees gives 30 of orbit. Both kinds of mini funnels go left: four of them
    // start at 0, 90, 180 and 270 and arrive 30 less, and two start at 90 and 270.
    std::vector<float> bearings;  // after 15 steps, in which they spin a quarter turn
  } cases[] = {{RightFunnel, 0.8f, {30}},
               {LeftFunnel, 0.8f, {-30}},
               {RightMiniFunnel2, 0.4f, {60, 240}},
               {LeftMiniFunnel2, 0.4f, {60, 240}},
               {RightMiniFunnel4, 0.4f, {-30, 60, 150, 240}},
               {LeftMiniFunnel4, 0.4f, {-30, 60, 150, 240}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.type));
    FightAlone(Duel::Player(test.type), Bar(1));
    Step(15);
    ASSERT_EQ(ShownWeapons(), std::ssize(test.bearings));
    for (int i = 0; i < ShownWeapons(); ++i) {
      // The rotated unit vector also fixes the orbit's radius at 1.
      EXPECT_THAT(Offset(i), IsNear(AngleAxis(test.bearings[i], kUp) * kForward, 1e-3f));
      EXPECT_THAT(Weapon(i).GetNode().Forward(), IsNear(test.type == RightFunnel ? kRight : -kRight, 1e-3f));
      EXPECT_EQ(Weapon(i).GetNode().LocalScale().x, test.scale);
      EXPECT_TRUE(Weapon(i).Pieces().front()->disableSelfKnockBack);
    }
  }
}

TEST_F(WeaponTypeTest, ABoomerangFliesAtItsTargetComesBackAndRests) {
  FightAlone(Duel::Player(RightBoomerang), Bar(1));
  PcInputController standStill;
  // This controller gets no input, so it takes the steering over without moving the fighter.
  duel->Ai().PcInputController = standStill;
  duel->Ai().target = Root().AddChild("target").SetPosition({5, 0, -2});

  RunFrames(1 + 9);
  EXPECT_THAT(Offset(0), IsNear(Vec3(1.2f, 0, 0), 1e-3f));
  EXPECT_NEAR(Weapon().GetNode().LocalScale().x, 0.6f, 1e-4f);
  // Farthest out at frame 10, back at 19 and still resting at 36. Five frames later it is on its
  // way again.
  for (int frames : {9, 17}) {
    RunFrames(frames);
    EXPECT_THAT(Offset(0), IsNear(kZero, 1e-3f));
    EXPECT_NEAR(Weapon().GetNode().LocalScale().x, 0.2f, 1e-4f);
  }
  RunFrames(5);
  EXPECT_GT(Offset(0).x, 0.3f);
}

TEST_F(WeaponTypeTest, ABoomerangSpinsToItsSideAndNeverSlowly) {
  for (const auto& [type, turnsPerSecond] : {std::pair{RightBoomerang, 2.7f}, {LeftBoomerang, -2.7f}}) {
    FightAlone(Duel::Player(type), Bar(1));
    Step();
    // The full rate is there in the first step, without the slow start of a hand-held weapon. It
    // is measured on the weapon itself and not on the body.
    EXPECT_NEAR(SignedAngle(kForward, Weapon().GetNode().Forward(), kUp), turnsPerSecond * 6, 0.05f);
  }
}

TEST_F(WeaponTypeTest, ChangingTypeMidFightRearrangesTheSameShape) {
  FightAlone(Duel::Player(RightMiniFunnel4), Bar(0.5f));
  Step(20);
  duel->Factory().ChangeActorAiWeaponType(duel->Fighter(), RightDoubleSword);

  EXPECT_EQ(ShownWeapons(), 2);
  EXPECT_THAT(Horizontal(Weapon(0).GetStart()->Position() - Position()), IsNear(Vec3(0.5f, 0, 0), 1e-4f));
  // The four funnels become two swords of the same shape, one on either side of the body.
  EXPECT_THAT(Horizontal(Weapon(1).GetStart()->Position() - Position()), IsNear(Vec3(-0.5f, 0, 0), 1e-4f));
  // A change of type doesn't halve the spin as a new weapon does: the next step already turns 27
  // degrees.
  EXPECT_NEAR(NextTurn(), 4.5f * 6, 0.05f);
}

TEST_F(WeaponTypeTest, OnlyAWeaponThatFliesNowIgnoresBlows) {
  FightAlone(Duel::Player(RightMiniFunnel4));
  // Starts from a flying type and alternates, so the flag has to be cleared as well as set.
  for (const auto& [type, flies] : {std::pair{LeftDoubleSword, false}, {LeftBoomerang, true}, {Spear, false}}) {
    duel->Factory().ChangeActorAiWeaponType(duel->Fighter(), type);
    for (int i = 0; i < ShownWeapons(); ++i) EXPECT_EQ(Weapon(i).Pieces().front()->disableSelfKnockBack, flies);
  }
}

TEST_F(WeaponTypeTest, SwordsRedrawnAfterAFallOrDuringOneAreRaisedIntoTheHands) {
  FightAlone(Duel::Player(RightDoubleSword), Bar(0.3f));
  RunFrames(2);
  // The first round redraws during the first fall. The second fells the fighter again with that
  // redrawn weapon in hand.
  for (float reach : {0.9f, 0.5f}) {
    duel->Ai().Knockback(kZero, kZero, false, 1000.f, false);
    RunFrames(15);
    duel->Ai().CreateWeapon(Bar(reach));
    // The weapon's right axis points up as long as it lies, so a redraw must not raise it early.
    EXPECT_THAT(Weapon().GetNode().LocalRotation() * kRight, IsNear(kUp, 1e-3f)) << "it still lies";

    duel->PlatformAi().ResetDown();
    RunFrames(15);
    // The hand is 0.5 to the body's right for both reaches, so the place doesn't depend on the new
    // shape's length.
    const Vec3 hand = duel->Fighter().TransformForRotation().TransformPoint({0.5f, 0, 0});
    EXPECT_THAT(Horizontal(Weapon().GetStart()->Position()), IsNear(hand, 1e-3f));
  }
}

}  // namespace
}  // namespace App::Layer::Game::Actor
