/*
 * Checks where and when particles are born and how long a system counts as playing, for cloned,
 * nested and moving effects.
 */
#include "engine/render/ParticleSystem.h"
#include "support/TestRun.h"

using namespace Engine;

namespace {

using Particles = TestRun;

TEST_F(Particles, AClonedEffectBurstsWhereItIsPutEachTimeItIsShown) {
  Node& original = Root().AddChild("Hit").SetActive(false);
  original.Add<ParticleSystem>().Set({.duration = 0.1f, .bursts = {{.count = 8}}, .lifetime = 0.5f, .speed = 0});
  Node& effect = original.Clone(Root());
  ParticleSystem& system = *effect.Get<ParticleSystem>();
  // A copy of the shared stream: if both give the same value at the end, the particles took none
  // from it.
  RandomStream untouched = Random::Shared();

  for (float x : {5.f, -5.f}) {
    // The node is shown before it is moved, so the burst must not happen until the frame runs.
    effect.SetActive(true).SetPosition({x, 0, 0});
    RunFrames(2);
    ASSERT_EQ(system.Particles().size(), 8u);
    EXPECT_EQ(system.Particles().front().position, Vec3(x, 0, 0));
    effect.SetActive(false);
  }
  effect.SetActive(true);
  // The 0.1-second duration is over, but the particles live for 0.5 and keep the system playing.
  RunSeconds(0.3f);
  EXPECT_TRUE(system.IsPlaying());
  RunSeconds(0.4f);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(Particles, PlayAndStopReachTheSystemsBelowAndLeaveParticlesInTheAir) {
  Node& effect = Root().AddChild("Dash");
  ParticleSystem& parent = effect.Add<ParticleSystem>().Set({.playOnShow = false, .loop = true});
  ParticleSystem& dust =
      effect.AddChild("Dust").Add<ParticleSystem>().Set({.playOnShow = false, .loop = true, .rate = 10, .lifetime = 9});
  RunSeconds(1);
  EXPECT_TRUE(dust.Particles().empty());

  parent.Play();
  RunSeconds(2.05f);
  parent.Stop();
  RunSeconds(1);
  EXPECT_FALSE(dust.IsPlaying());
  // 2.05 seconds at 10 a second give 20, and none of them reaches its lifetime of 9.
  EXPECT_EQ(dust.Particles().size(), 20u);
}

TEST_F(Particles, ATrailFollowsTravelButNotAJump) {
  Node& runner = Root().AddChild("Runner");
  ParticleSystem& trail = runner.Add<ParticleSystem>().Set({.loop = true, .ratePerDistance = 4});
  for (float x : {0.f, 1.f, 50.f}) {
    runner.SetPosition({x, 0, 0});
    RunFrames(1);
  }
  // One unit at 4 a unit; the 49 units after it are taken as a jump.
  EXPECT_EQ(trail.Particles().size(), 4u);
}

}  // namespace
