/*
 * Checks how the battle camera follows two targets. The fixture hangs the camera under a pivot:
 * the component moves the pivot to the player and turns it towards the opponent, while the
 * camera's own local pose changes just for a shake. The tests therefore read turning from the
 * pivot and shaking from the camera node.
 */
#include "support/TestRun.h"
#include "ui/battle/VSCameraV6.h"

namespace App::Layer::Game::UI {
namespace {

using enum VSCameraV6::eType;

constexpr Vec3 kRestPose{0, 6, -8};

class VSCameraTest : public TestRun {
 protected:
  VSCameraTest() {
    camera.center_pos = pivot;
    camera.target_1 = player;
    camera.target_2 = opponent;
  }

  void PutOpponentAt(float yaw) { opponent.SetPosition(player.Position() + Euler(0, yaw, 0) * kForward); }
  // DeltaAngle gives a signed angle, so 353.5 reads as -6.5.
  float Yaw() const { return DeltaAngle(0, pivot.LocalEuler().y); }

  Node& player = Root().AddChild("Player").SetPosition({1, 0, 2});
  Node& opponent = Root().AddChild("Opponent");
  Node& pivot = Root().AddChild("CenterPos");
  // Members are initialised in the order they are declared, so the pivot has to stand above the
  // camera that becomes its child.
  VSCameraV6& camera = pivot.AddChild("Main Camera").SetLocalPosition(kRestPose).Add<VSCameraV6>();
};

TEST_F(VSCameraTest, EachTypeTurnsAtItsOwnPace) {
  const struct {
    VSCameraV6::eType type;
    float goal;
    int frames;
    float yaw;
  } kCases[] = {{Normal, 20, 1, 0.2f},
                {LockRotation, 90, 50, 0},
                {EqualRotation, 90, 10, 6.5f},
                {EqualRotation, 90, 200, 90},
                {EqualRotation, 200, 10, -6.5f}};
  for (const auto& turn : kCases) {
    // Without the reset a case would start from the yaw of the one before.
    camera.ResetCameraRotation();
    camera.SetType(turn.type);
    PutOpponentAt(turn.goal);
    RunFrames(turn.frames);
    EXPECT_NEAR(Yaw(), turn.yaw, 0.01f) << turn.goal << " after " << turn.frames;
    EXPECT_THAT(pivot.Position(), IsNear(player.Position(), 1e-5f));
  }
}

TEST_F(VSCameraTest, SurvivesTargetsThatCoincideOrAreDestroyed) {
  for (auto type : {Normal, EqualRotation}) {
    // Neither offset leaves a horizontal direction to look in, which is where normalising a zero
    // vector would spread NaN into the position.
    for (Vec3 offset : {kZero, kUp}) {
      camera.SetType(type);
      opponent.SetPosition(player.Position() + offset);
      camera.UpdateCamera(true);
      RunFrames(3);
      EXPECT_FALSE(glm::any(glm::isnan(camera.GetNode().Position())));
    }
  }
  PutOpponentAt(90);
  // Passing true turns the camera to its goal at once, and shows that it recovered from the cases
  // above.
  camera.UpdateCamera(true);
  EXPECT_NEAR(Yaw(), 90, 0.01f);
  opponent.DestroyNow();
  player.DestroyNow();
  RunFrames(1);
  EXPECT_EQ(Yaw(), 0);
}

TEST_F(VSCameraTest, AShakeShowsOnlyWhileFollowingAndEndsAtRest) {
  RunFrames(1);
  camera.b_pause = true;
  camera.StartShake();
  // While paused, a started shake must not move the camera; it shows on the first frame after the
  // pause and ends on the exact rest pose.
  RunFrames(2);
  EXPECT_EQ(camera.GetNode().LocalPosition(), kRestPose);
  camera.b_pause = false;
  RunFrames(1);
  EXPECT_NE(camera.GetNode().LocalPosition(), kRestPose);
  RunSeconds(0.4f);
  EXPECT_EQ(camera.GetNode().LocalPosition(), kRestPose);
}

}  // namespace
}  // namespace App::Layer::Game::UI
