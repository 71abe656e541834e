/*
 * Composes clips from a few key stances and hands them to a helper: Repeating and Once take a time
 * for each key, Cycle and EachSide just a total length. Stances are changed copies of one another,
 * so whatever a step does not mention, such as planted feet, carries over. A setter replaces its
 * whole part instead of adding to it, so a later Chest or Hips must restate the values that it
 * wants to keep. Because the head rides on the chest, many poses turn it the opposite way to keep
 * the face to the front.
 */
#include "content/fighters/rig/Moves.h"

#include "content/fighters/rig/Choreography.h"

namespace App::Content::Moves {
namespace {

constexpr float kStrideSeconds = 0.5f;

// The rules carry a leaping fighter between these two times.
constexpr float kTakeOffSeconds = 0.8f;
constexpr float kLandingSeconds = 2.7f;
// And enlarge a growing one until this.
constexpr float kGrownSeconds = 1;

constexpr Stance kOnGuard = kRelaxed.Hips(0, -0.04f)
                                .Chest(10, -16, 0)
                                .Head(-8, 14, 0)
                                .RightHand(0.13f, 0.54f, 0.21f)
                                .LeftHand(0.15f, 0.5f, 0.14f)
                                .RightFoot(0.12f, 0, 0.07f)
                                .LeftFoot(0.13f, 0, -0.07f);
constexpr Stance kFlexing =
    kRelaxed.Hips(0, -0.04f).Chest(-10, 0, 0).Head(-6, 0, 0).Hands(0.3f, 0.68f, 0.06f).Feet(0.16f);

// Quick little steps under a body that keeps its pose.
Clip Scurry(const Stance& body) {
  // Overrides the hips and feet of `body`, so a caller's own are lost. The second step is written
  // out instead of using Mirrored, which would also swap the hands and turn the chest of a
  // one-sided pose such as Thrust's.
  const Stance planted = body.Hips(0, -0.05f).Feet(0.115f);
  const Stance stepping = body.Hips(0, -0.015f);
  return Cycle(kStrideSeconds, {planted, stepping.RightFoot(0.14f, 0.09f, 0.04f).LeftFoot(0.09f, 0, -0.02f), planted,
                                stepping.LeftFoot(0.14f, 0.09f, 0.04f).RightFoot(0.09f, 0, -0.02f)});
}

}  // namespace

// Breathes between `out` and `in`. The eyes shut at 1.34 between two equal keys, so a blink of
// about 0.2 s moves nothing else. Both feet stay at 0.1, so the mirrored glance does not slide
// them. From the last key at 3.5 there is 0.7 s to get back to the first.
Clip Idle() {
  const Stance out = kRelaxed.Hips(0, -0.02f).Chest(3, 0, 0).Feet(0.1f).Stretch(0.98f);
  const Stance in = out.Hips(0, 0).Chest(-3, 0, 0).Hands(0.25f, 0.33f, 0.04f).Stretch(1.025f).Wind(6);
  const Stance glance = in.Hips(0.015f, 0).Chest(-3, 6, 3).Head(-4, 16, -6);
  return Repeating(4.2f, {{0, out},
                          {0.7f, in},
                          {1.25f, out},
                          {1.34f, out.Eyes(0)},
                          {1.46f, out},
                          {2.1f, glance},
                          {2.8f, out.Head(0, 4, 0)},
                          {3.5f, glance.Mirrored()}});
}

Clip Wait() {
  const Stance bored =
      kAkimbo.Hips(-0.02f, -0.01f).Chest(-5, 0, -3).Head(3, 0, 5).Hands(0.19f, 0.38f, 0.04f).RightFoot(0.13f, 0, 0.05f);
  const Stance tap = bored.Hips(-0.02f, 0).RightFoot(0.13f, 0.04f, 0.08f).Stretch(1.02f);
  // Foot down and foot up alternate through an even number of keys, so the beat also holds across
  // the loop's seam.
  return Cycle(2.4f, {bored, tap, bored, tap.Head(0, -18, 3), bored.Head(3, -24, 3), tap.Head(0, -20, 3),
                      bored.Eyes(0.4f), tap});
}

Clip Ready() {
  const Stance low = kOnGuard.Hips(0, -0.075f).Chest(14, -16, 0).Stretch(0.96f);
  const Stance high =
      kOnGuard.Hips(0, -0.005f).RightHand(0.14f, 0.58f, 0.22f).LeftHand(0.16f, 0.54f, 0.15f).Stretch(1.03f);
  return Cycle(1, {low, high.Hips(0.015f, -0.005f, 0.025f), low, high.Hips(-0.015f, -0.005f, -0.02f)});
}

// A stamp, a roar for as long as the camera shakes, and some beating of the chest. That camera is close and low, so
// the boss squats a step back from it to keep its face in the picture.
Clip Taunt() {
  // Hips and feet both need this offset, and each later call that moves them must pass it again: a
  // z of 0 would slide the boss forward.
  constexpr float kBack = -0.24f;
  const Stance squat = kFlexing.Hips(0, -0.12f, kBack).Chest(4, 0, 0).Head(0, 0, 0).Feet(0.2f, 0, kBack).Stretch(0.95f);
  const Stance rearing =
      squat.Hips(-0.05f, -0.05f, kBack).Chest(0, 0, 12).RightFoot(0.26f, 0.18f, kBack).LeftFoot(0.14f, 0, kBack);
  const Stance stamp = squat.Hips(0, -0.17f, kBack).Chest(18, 0, 0).Hands(0.2f, 0.4f, 0.16f).Stretch(0.9f).Eyes(0.5f);
  const Stance roar = squat.Hands(0.36f, 0.66f, 0).Stretch(1).Eyes(1.15f).Wind(30);
  const Stance beat = squat.Chest(0, 12, 0).RightHand(0.06f, 0.5f, 0.19f).LeftHand(0.3f, 0.56f, 0.16f).Wind(10);
  return Repeating(2.6f, {{0, squat},
                          {0.24f, rearing},
                          {0.4f, stamp},
                          {0.62f, roar},
                          {0.8f, roar.Head(0, 14, 5)},
                          {0.98f, roar.Head(0, -14, -5)},
                          {1.16f, roar.Head(0, 10, 4)},
                          {1.4f, beat},
                          {1.56f, beat.Mirrored()},
                          {1.72f, beat},
                          {1.88f, beat.Mirrored()},
                          {2.04f, beat},
                          {2.3f, squat.Hips(0, -0.15f, kBack)}});
}

Clip LevelUp() {
  // The feet are measured from the ground, so they must rise with the hips or the legs would
  // stretch down to it.
  const Stance punch = kCheering.Hips(0, 0.26f)
                           .Chest(-8, 0, 10)
                           .RightHand(0.26f, 0.85f, 0.06f)
                           .LeftHand(0.2f, 0.4f, 0)
                           .RightFoot(0.08f, 0.26f, -0.03f)
                           .LeftFoot(0.1f, 0.4f, 0.06f);
  return Once({{0, kRelaxed},
               {0.1f, kCrouched},
               {0.32f, punch},
               {0.54f, kFlexing.Hips(0, -0.1f).Stretch(0.92f)},
               {0.75f, kFlexing}});
}

// A single key gives a still, whatever the cycle's length.
Clip ShowOff() {
  return Cycle(1, {kAkimbo.Hips(-0.015f, -0.012f)
                       .Chest(-5, 0, 5)
                       .Head(-2, 0, -9)
                       .RightHand(0.27f, 0.63f, 0.11f)
                       .RightFoot(0.17f, 0, 0.02f)
                       .Wind(14)});
}

Clip Whirl() { return Scurry(kRelaxed.Chest(-9, 0, 5).Head(2, 0, 6).Hands(0.37f, 0.48f, 0.09f).Wind(40)); }

// A negative x takes the left hand across the middle of the body, to the right hand's side. The
// head's yaw of 28 almost cancels the chest's -30.
Clip Thrust() {
  return Scurry(kRelaxed.Chest(14, -30, 0)
                    .Head(-14, 28, 0)
                    .RightHand(0.2f, 0.54f, 0.28f)
                    .LeftHand(-0.04f, 0.47f, 0.16f)
                    .Wind(22));
}

Clip Run() {
  const Stance leaning = kRelaxed.Chest(16, 0, 0).Head(-14, 0, 0).Wind(32);
  // Both feet are off the ground here. The arms swing against the legs: right foot and left hand
  // go forward, and the chest's yaw of 14 brings the left shoulder along.
  const Stance stride = leaning.Hips(0, 0.025f)
                            .Chest(16, 14, 0)
                            .Head(-14, -12, 0)
                            .RightHand(0.2f, 0.42f, -0.14f)
                            .LeftHand(0.14f, 0.54f, 0.19f)
                            .RightFoot(0.07f, 0.08f, 0.17f)
                            .LeftFoot(0.07f, 0.12f, -0.19f);
  const Stance passing =
      leaning.Hips(0, -0.04f).Hands(0.2f, 0.4f, 0.06f).RightFoot(0.07f, 0, 0).LeftFoot(0.07f, 0.12f, -0.04f);
  return EachSide(kStrideSeconds, {stride, passing});
}

// Directs a weapon that flies by itself.
Clip Command() {
  const Stance pointing = kAkimbo.Chest(4, -20, 0).Head(-4, 18, 0).RightHand(0.2f, 0.62f, 0.26f).Feet(0.13f).Wind(12);
  return Cycle(kStrideSeconds,
               {pointing.Hips(0, -0.05f).Stretch(0.98f), pointing.Hips(0, -0.015f).RightHand(0.22f, 0.66f, 0.24f)});
}

// Low and wide, hopping from foot to foot.
Clip TwinBlades() {
  // The hands lie out of reach: 0.45 out is 0.345 from a shoulder at 0.105, and two bones of 0.135
  // give 0.27, so the arms come out straight.
  const Stance low =
      kRelaxed.Hips(0, -0.09f).Chest(26, 0, 0).Head(-24, 0, 0).Hands(0.45f, 0.55f, -0.05f).Feet(0.19f).Wind(20);
  return EachSide(kStrideSeconds, {low, low.Hips(0.04f, -0.04f).LeftFoot(0.18f, 0.07f, -0.05f)});
}

Clip Throw() {
  const Stance windUp =
      kOnGuard.Chest(-10, 45, 0).Head(4, -38, 0).RightHand(0.3f, 0.7f, -0.1f).LeftHand(0.2f, 0.52f, 0.2f);
  const Stance release = kOnGuard.Hips(0, -0.07f, 0.04f)
                             .Chest(22, -42, 0)
                             .Head(-16, 36, 0)
                             .RightHand(0.2f, 0.56f, 0.3f)
                             .LeftHand(0.24f, 0.4f, -0.12f)
                             .Wind(25);
  // The wind-up is held until 0.07, just longer than the 0.06 s in which the graph blends this
  // clip in, so the swing does not start half blended. The chest then turns from 45 to -42 degrees
  // in 0.11 s.
  return Once({{0, windUp}, {0.07f, windUp}, {0.18f, release}, {0.34f, release.RightHand(0.06f, 0.42f, 0.22f)}});
}

// Sits where it fell, its head going round.
Clip Down() {
  const Stance seated =
      kRelaxed.Hips(0, -0.24f).Hands(0.28f, 0.3f, -0.06f).Feet(0.17f, 0.01f, 0.24f).Eyes(0.3f).Wind(35);
  // The lean goes round by quarters: forward, left, back, right.
  return Cycle(1.3f, {seated.Chest(10, 0, 0).Head(16, 0, 0), seated.Chest(0, 0, 11).Head(0, -8, 18),
                      seated.Chest(-10, 0, 0).Head(-14, 0, 0), seated.Chest(0, 0, -11).Head(0, 8, -18)});
}

Clip Blown() {
  // Mirroring swaps the limbs and flips the roll but keeps the pitch of -42, so the figure flails
  // while lying back.
  return EachSide(0.42f, {kRelaxed.Hips(0, 0.1f)
                              .Tumble(-42, 0, 6)
                              .Chest(8, 10, 0)
                              .Head(14, 0, 0)
                              .Eyes(1.25f)
                              .RightHand(0.36f, 0.72f, 0.1f)
                              .LeftHand(0.3f, 0.48f, 0.22f)
                              .RightFoot(0.14f, 0.27f, 0.2f)
                              .LeftFoot(0.14f, 0.12f, 0.02f)
                              .Wind(-5)});
}

// Winds up, soars, turns a somersault at the top and lands on one fist.
Clip Leap() {
  const Stance coiled =
      kCrouched.Hips(0, -0.16f, -0.04f).Chest(34, 0, 0).Head(-28, 0, 0).Hands(0.2f, 0.46f, -0.24f).Stretch(0.86f);
  const Stance soaring = kCheering.Tumble(14, 0, 0)
                             .RightHand(0.24f, 0.85f, 0.1f)
                             .LeftHand(0.22f, 0.3f, -0.08f)
                             .RightFoot(0.06f, 0, -0.06f)
                             .LeftFoot(0.07f, 0.13f, -0.02f)
                             .Stretch(1.12f)
                             .Wind(25);
  const Stance tucked =
      kRelaxed.Hips(0, 0.15f).Chest(28, 0, 0).Head(18, 0, 0).Hands(0.14f, 0.42f, 0.18f).Feet(0.08f, 0.33f, 0.07f);
  // Tumble counts on to 355 and 360 instead of returning to 0, so that the keys keep turning
  // forward; a 0 on landing would unwind the somersault.
  const Stance falling =
      kCheering.Tumble(355, 0, 0).Head(14, 0, 0).Hands(0.38f, 0.66f, 0).Feet(0.13f, 0.05f, 0.04f).Wind(65);
  const Stance landed =
      coiled.Tumble(360, 0, 0).RightHand(0.14f, 0.32f, 0.22f).LeftHand(0.36f, 0.56f, -0.12f).Feet(0.17f);
  // Keys on either side of the two fixed times keep the pose in step with the flight: coiled is
  // held from 0.62 to 0.75 and soaring reached at 0.88, around the take-off at 0.8; falling lasts
  // until 2.67 and landed comes at 2.78, around the landing at 2.7.
  return Once({{0, kRelaxed},
               {0.22f, kRelaxed.Hands(0.24f, 0.56f, 0.18f).Stretch(1.04f)},
               {kTakeOffSeconds - 0.18f, coiled},
               {kTakeOffSeconds - 0.05f, coiled},
               {kTakeOffSeconds + 0.08f, soaring},
               {1.35f, soaring.Tumble(28, 0, 0).Stretch(1.03f)},
               {1.58f, tucked.Tumble(130, 0, 0)},
               {1.85f, tucked.Tumble(280, 0, 0)},
               {2.15f, falling},
               {kLandingSeconds - 0.03f, falling.Hands(0.32f, 0.76f, 0).Feet(0.14f)},
               {kLandingSeconds + 0.08f, landed},
               {kLandingSeconds + 0.3f, landed.Stretch(0.96f)},
               {kLandingSeconds + 0.65f, kOnGuard.Tumble(360, 0, 0)}});
}

// Strains in three heaves, then shows its muscles.
Clip Grow() {
  // Shut eyes carry over to `heave`. They open with the third heave, which starts afresh from
  // kCheering as the growth ends.
  const Stance straining = kCrouched.Head(14, 0, 0).Hands(0.1f, 0.45f, 0.17f).Feet(0.15f).Eyes(0);
  const Stance heave = straining.Hips(0, -0.05f).Chest(6, 0, 8).Hands(0.25f, 0.46f, 0.12f).Stretch(1.08f);
  return Once({{0, kRelaxed},
               {0.15f, straining},
               {0.32f, heave},
               {0.47f, straining},
               {0.64f, heave.Mirrored()},
               {0.8f, straining},
               {kGrownSeconds, kCheering.Feet(0.16f).Stretch(1.16f).Wind(40)},
               {kGrownSeconds + 0.18f, kFlexing.Stretch(0.96f)},
               {kGrownSeconds + 0.4f, kFlexing}});
}

}  // namespace App::Content::Moves
