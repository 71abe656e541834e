/*
 * Lets a mowing player collect power-ups and watches the fighter's pause and size over time. Play
 * moves the power-ups and the game forward together, one update per frame at 30 frames per second.
 */
#include "actor/DuelTest.h"
#include "layer/platform/MowingPowerUps.h"

namespace App::Layer::Game {
namespace {

class MowingPowerUpsTest : public Actor::DuelTest {
 protected:
  MowingPowerUpsTest() {
    duel->Spawn(Duel::Player());
    powerUps.Begin(*duel->actors.pc);
    powerUps.CreateWeapon();
    // Starts from an unpaused fighter, so that a later pause can only come from the power-ups.
    duel->Fighter().Pause(false);
  }

  void Play(float seconds) {
    for (int frame = 0; frame < seconds * 30; ++frame) {
      powerUps.Update();
      RunFrames(1);
    }
  }
  float Size() { return duel->Fighter().GetNode().LocalScale().x; }
  bool IsPaused() { return duel->Fighter().b_pause; }

  MowingPowerUps powerUps;
};

TEST_F(MowingPowerUpsTest, TheBladeGrowsThreeTimesWhileThePlayerWaits) {
  for (bool grows : {true, true, true, false}) {
    powerUps.AddWeaponLength(MowingPowerUps::WeaponOnceExtend);
    Play(0.9f);
    // A growth holds the player for about a second: still paused at 0.9, free at 1.1. The fourth
    // pickup does nothing and so must not pause.
    EXPECT_EQ(IsPaused(), grows);
    Play(0.2f);
    EXPECT_FALSE(IsPaused());
  }
}

TEST_F(MowingPowerUpsTest, ASecondHamburgerAddsItsTimeToTheFirst) {
  powerUps.AddScaleSize(20);
  Play(5);
  powerUps.AddScaleSize(20);
  EXPECT_FALSE(IsPaused());
  // Two times 20 seconds make 40. After 5 + 34.8 = 39.8 the player is still double size, and at
  // 41.3 back to normal.
  Play(34.8f);
  EXPECT_EQ(Size(), 2);
  Play(1.5f);
  EXPECT_EQ(Size(), 1);
  EXPECT_FALSE(IsPaused());
}

TEST_F(MowingPowerUpsTest, NothingUnpausesThePlayerAfterTheEnd) {
  powerUps.AddWeaponLength(MowingPowerUps::WeaponOnceExtend);
  powerUps.AddScaleSize(1);
  Play(0.5f);
  // Comes in the middle of a growth, whose release of the player would be due half a second later
  // and has to be dropped.
  powerUps.End();
  Play(4);
  EXPECT_TRUE(IsPaused());
}

}  // namespace
}  // namespace App::Layer::Game
