/*
 * Describes each dance as a handful of stances and lets the choreography functions make a looping
 * clip of them. Stances start from a shared pose and are changed through chained calls that each
 * give a copy, so one can serve as the base of the next. EachSide is for dances whose second half
 * mirrors the first, Cycle for evenly timed ones that are written out in full, and Repeating for
 * those that need their own key times. No dance depends on another.
 */
#include "content/fighters/rig/Dances.h"

#include "content/fighters/rig/Choreography.h"

namespace App::Content::Dances {
namespace {

// Lowering the hips while the feet stay down is what bends the knees, because the legs are solved
// towards the feet. Several dances pass through this stance on the way from one side to the other.
constexpr Stance kDipped = kRelaxed.Hips(0, -0.07f).Feet(0.12f).Stretch(0.95f);

}  // namespace

Clip FistPump() {
  const Stance pull = kDipped.Chest(14, 0, 0).Hands(0.17f, 0.48f, 0.15f);
  // The right foot rises as far as the hips, 0.14, so the whole body leaves the ground; the left
  // foot goes higher and tucks that leg.
  const Stance punch = kCheering.Hips(0.03f, 0.14f)
                           .Chest(-8, 0, 12)
                           .RightHand(0.27f, 0.85f, 0.08f)
                           .LeftHand(0.2f, 0.42f, 0.05f)
                           .RightFoot(0.12f, 0.14f, 0)
                           .LeftFoot(0.09f, 0.28f, 0.08f);
  return EachSide(1.1f, {pull, punch});
}

Clip Disco() {
  const Stance up = kAkimbo.Hips(-0.05f, -0.015f)
                        .Chest(-4, 0, -6)
                        .Head(-14, 22, 8)
                        .RightHand(0.38f, 0.8f, 0.06f)
                        .RightFoot(0.2f, 0, 0.03f);
  const Stance across = up.Hips(0.05f, -0.07f).Chest(14, -26, 12).Head(12, -8, 0).RightHand(-0.08f, 0.36f, 0.2f);
  // Eight keys of 0.3 seconds with the mirror images. The arm goes up, across and up again before
  // the dip hands over to the other side.
  return EachSide(2.4f, {up, across, up, kDipped.Hands(0.03f, 0.5f, 0.2f)});
}

Clip CrossStep() {
  const Stance hop =
      kRelaxed.Hips(0, 0.05f).Hands(-0.01f, 0.5f, 0.19f).RightFoot(0.08f, 0.16f, 0.04f).LeftFoot(0.06f, 0.05f, 0);
  // The right foot's negative x takes it over the middle line, in front of the left one. The chest
  // turns 40 degrees against the 28 of the hips, so the upper body does not follow the legs round.
  const Stance step = kRelaxed.Hips(-0.04f, -0.07f, 0.03f)
                          .Tumble(0, -28, 0)
                          .Chest(12, 40, 6)
                          .Head(-10, -10, -6)
                          .Hands(0.4f, 0.52f, -0.03f)
                          .RightFoot(-0.07f, 0, 0.17f)
                          .LeftFoot(0.1f, 0, -0.1f)
                          .Wind(15);
  // The crossed step comes twice, the second time with the hips 0.035 higher, which gives a small
  // bounce before the next hop.
  return EachSide(1.3f, {hop, step, step.Hips(-0.03f, -0.035f, 0.02f).Hands(0.34f, 0.6f, 0.08f)});
}

Clip StarJump() {
  const Stance star = kCheering.Hips(0, 0.22f).Feet(0.28f, 0.3f).Wind(20);
  const Stance spinning = kRelaxed.Hips(0, 0.3f).Hands(0.38f, 0.58f, 0).Feet(0.05f, 0.33f).Wind(40);
  // The spin covers 180 degrees in each of two spans of 0.33 seconds, so it runs evenly through
  // 1.45 and rests at both ends. Repeating closes with the crouch at 360, so nothing is unwound.
  return Repeating(2, {{0, kCrouched},
                       {0.28f, star.Tumble(0, 0, 9)},
                       {0.56f, kCrouched},
                       {0.84f, star.Tumble(0, 0, -9)},
                       {1.12f, kCrouched},
                       {1.45f, spinning.Tumble(0, 180, 0)},
                       {1.78f, kCheering.Tumble(0, 360, 0)}});
}

Clip HipSwing() {
  // The head tilts 14 degrees against the chest's 17 and so stays nearly upright while the hips
  // swing.
  const Stance swing = kRelaxed.Hips(0.075f, -0.03f)
                           .Chest(0, 0, 17)
                           .Head(0, 0, -14)
                           .Feet(0.12f)
                           .LeftHand(0.36f, 0.4f, -0.08f)
                           .RightHand(-0.1f, 0.38f, 0.18f);
  return EachSide(0.75f, {swing, kDipped.Hands(0.15f, 0.33f, 0.17f)});
}

Clip Backflip() {
  // Hips and feet are both raised, the feet by 0.16 more, which folds the legs. The heights are
  // those of an untumbled body, since the leg targets leave the tumble out.
  const Stance tucked = kRelaxed.Hips(0, 0.5f).Chest(20, 0, 0).Hands(0.14f, 0.42f, 0.18f).Feet(0.08f, 0.66f, 0.07f);
  const Stance flex =
      kDipped.Tumble(-360, 0, 0).Chest(-6, 18, -8).Head(-4, 22, 0).Hands(0.3f, 0.68f, 0.06f).Feet(0.16f);
  // From 0.94 on the flip counts as -360 and not as 0: angles are blended as plain numbers, so a
  // return to 0 would play the flip in reverse. The landing and the poses after it must keep that
  // value.
  return Repeating(2.4f, {{0, kRelaxed},
                          {0.22f, kCrouched},
                          {0.38f, kCheering.Hips(0, 0.26f).Tumble(-40, 0, 0).Feet(0.07f, 0.26f)},
                          {0.6f, tucked.Tumble(-190, 0, 0)},
                          {0.8f, kCheering.Hips(0, 0.18f).Tumble(-335, 0, 0).Feet(0.1f, 0.2f)},
                          {0.94f, kCrouched.Tumble(-360, 0, 0)},
                          {1.2f, flex},
                          {1.42f, flex.Hips(0.02f, -0.02f)},
                          {1.7f, flex.Mirrored()},
                          {1.95f, flex.Hips(0.02f, -0.02f).Mirrored()}});
}

Clip BellyLaugh() {
  const Stance back =
      kRelaxed.Chest(-20, 0, 0).Head(-18, 0, 0).Hands(0.09f, 0.39f, 0.14f).Feet(0.13f).Eyes(0.15f).Stretch(1.05f);
  const Stance shake = back.Hips(0, -0.045f).Chest(-12, 0, 0).Stretch(0.95f);
  const Stance point = back.Hips(0, -0.02f, -0.03f).Chest(20, -20, 0).Head(-22, 16, 8).RightHand(0.26f, 0.66f, 0.28f);
  const Stance wheeze = point.Hips(0, -0.07f, -0.03f).Chest(28, -20, 0).Stretch(0.95f);
  // Twelve stances of about 0.14 seconds each: three shakes leaning back, then three bent over and
  // pointing. Stretch goes between 1.05 and 0.95 to make the shaking. It is not mirrored, so the
  // right hand does the pointing every time.
  return Cycle(1.7f, {back, shake, back, shake, back, shake, point, wheeze, point, wheeze, point, wheeze});
}

Clip Chicken() {
  const Stance peck =
      kDipped.Hips(0, -0.09f, -0.04f).Chest(30, 0, 0).Head(-20, 0, 0).Hands(0.17f, 0.38f, 0.02f).Feet(0.1f);
  const Stance flap = kRelaxed.Hips(-0.02f, 0.02f)
                          .Tumble(0, 24, 0)
                          .Chest(6, 0, 0)
                          .Head(-10, 20, 0)
                          .Hands(0.3f, 0.6f, -0.08f)
                          .RightFoot(0.13f, 0.17f, 0.08f)
                          .Wind(35)
                          .Eyes(1.2f);
  // The second peck gets the 24 degree turn of the flaps on either side of it, so the body keeps
  // facing that way until the mirrored half.
  return EachSide(1.3f, {peck, flap, peck.Tumble(0, 24, 0), flap});
}

// Turns its back and shakes its seat.
Clip Waggle() {
  const Stance jeer = kAkimbo.Chest(14, 0, 10).Head(-12, 0, 12).Hands(0.27f, 0.72f, 0.08f);
  const Stance hop = kRelaxed.Hips(0, 0.12f).Hands(0.34f, 0.5f, 0).Feet(0.08f, 0.15f);
  // Turns of 160 here and 195 below lie on either side of 180, so the shaking happens with the
  // back to the front.
  const Stance right = kAkimbo.Hips(0.06f, -0.06f, 0.05f).Tumble(0, 160, 0).Chest(34, 20, 12).Head(-24, 55, 0).Wind(10);
  const Stance left = right.Hips(-0.06f, -0.06f, 0.05f).Tumble(0, 195, 0).Chest(34, 20, -12);
  // The tumble goes on in one direction: 80 on the hop, 160 to 195 while shaking, 290 on the hop
  // back, and 360 at the closing key that Repeating adds. Lower numbers on the way back would turn
  // the dancer the other way.
  return Cycle(2.6f, {jeer, jeer.Mirrored(), jeer, jeer.Mirrored(), hop.Tumble(0, 80, 0), right, left, right, left,
                      right, left, hop.Tumble(0, 290, 0)});
}

Clip SquatKick() {
  // Both hands reach just past the middle, at heights 0.05 apart, so the folded arms lie one above
  // the other.
  const Stance squat = kRelaxed.Hips(0, -0.15f)
                           .Chest(4, 0, 0)
                           .RightHand(-0.02f, 0.54f, 0.18f)
                           .LeftHand(-0.02f, 0.49f, 0.18f)
                           .Feet(0.09f);
  return EachSide(0.9f, {squat.Stretch(0.94f),
                         squat.Hips(-0.02f, -0.05f).Chest(-10, 0, 5).Head(0, 14, -8).RightFoot(0.24f, 0.22f, 0.24f)});
}

Clip Shuffle() {
  const Stance knee = kRelaxed.Hips(0, 0.02f)
                          .Tumble(0, 22, 0)
                          .Hands(0.15f, 0.56f, 0.24f)
                          .RightFoot(0.08f, 0.17f, 0.08f)
                          .LeftFoot(0.07f, 0, 0);
  const Stance slide = kDipped.Tumble(0, 22, 0)
                           .Chest(14, 0, 0)
                           .Head(-10, -16, 0)
                           .Hands(0.2f, 0.4f, -0.04f)
                           .RightFoot(0.08f, 0, 0.13f)
                           .LeftFoot(0.08f, 0, -0.15f);
  // The feet are swapped by hand because Mirrored would turn the body as well. Both legs thus get
  // their turn on one side before EachSide moves the dance to the other.
  return EachSide(1.7f, {knee, slide, knee.RightFoot(0.07f, 0, 0).LeftFoot(0.08f, 0.17f, 0.08f),
                         slide.RightFoot(0.08f, 0, -0.15f).LeftFoot(0.08f, 0, 0.13f)});
}

// Screws itself down and up again.
Clip Twist() {
  std::vector<Stance> stances;
  // Depth changes after every pair, while the mirrored stance follows at once, so the twist
  // changes sides on each of the eight keys. EachSide would run through all depths on one side
  // first.
  for (float depth : {0.02f, 0.06f, 0.13f, 0.08f}) {
    const Stance twist = kRelaxed.Hips(0.02f, -depth)
                             .Tumble(0, 32, 0)
                             .Chest(depth * 120, -58, 0)
                             .Head(-depth * 120, 24, 6)
                             .Hands(0.27f, 0.48f, 0.13f)
                             .Feet(0.09f);
    stances.insert(stances.end(), {twist, twist.Mirrored()});
  }
  return Cycle(1.9f, stances);
}

Clip Sway() {
  // The weight goes over the right foot, which stays down, and so the left one is free to lift.
  const Stance reach = kCheering.Hips(0.08f, 0)
                           .Chest(-4, 0, -17)
                           .Head(-8, 0, -10)
                           .RightHand(0.4f, 0.68f, 0.05f)
                           .LeftHand(0.24f, 0.8f, 0.1f)
                           .RightFoot(0.13f, 0, 0)
                           .LeftFoot(0.08f, 0.07f, -0.04f);
  return EachSide(1.5f, {reach, kDipped.Hands(0.32f, 0.72f, 0.1f)});
}

// Snaps from one stiff pose to the next.
Clip Clockwork() {
  constexpr float kBeat = 0.36f, kHeld = 0.24f;
  const Stance signal = kRelaxed.Head(0, 40, 0).RightHand(0.29f, 0.7f, 0.04f).LeftHand(0.27f, 0.39f, 0.02f).Feet(0.13f);
  const Stance tray = kDipped.Chest(0, 45, 0).Head(0, -45, 0).Hands(0.13f, 0.43f, 0.17f);
  const Stance bow = kRelaxed.Hips(0, 0, -0.04f).Chest(40, 0, 0).Head(-30, 0, 0).Hands(0.4f, 0.54f, 0).Feet(0.13f);
  std::vector<StanceKey> keys;
  for (const Stance& stance : {signal, signal.Mirrored(), tray, tray.Mirrored(), bow, kCheering.Feet(0.13f)}) {
    const float time = kBeat * keys.size() / 2;
    // Each stance is entered twice, 0.24 seconds apart, and two equal keys hold it dead still.
    // That leaves 0.12 seconds of each beat for the snap to the next one.
    keys.insert(keys.end(), {{time, stance}, {time + kHeld, stance}});
  }
  // Two keys make one beat, so six stances last 6 * 0.36 = 2.16 seconds, which leaves the last one
  // its snap back to the first.
  return Repeating(kBeat * keys.size() / 2, keys);
}

Clip Twirl() {
  const Stance curtsy = kDipped.Chest(16, 0, 0)
                            .Head(0, 0, 12)
                            .Hands(0.34f, 0.38f, 0)
                            .RightFoot(-0.03f, 0, -0.1f)
                            .LeftFoot(0.05f, 0, 0.03f);
  const Stance turn =
      kCheering.Hips(0, 0.03f).LeftHand(0.4f, 0.52f, 0).RightFoot(0.05f, 0.15f, -0.06f).LeftFoot(0.03f, 0.03f, 0);
  // The last curtsy and the closing one are the same at 360, so it is held for the final 0.38
  // seconds before the loop starts over.
  return Cycle(
      1.9f, {curtsy, turn.Tumble(0, 60, 0), turn.Tumble(0, 220, 0), turn.Tumble(0, 360, 0), curtsy.Tumble(0, 360, 0)});
}

Clip Clap() {
  const Stance clap = kRelaxed.Hips(0.06f, 0.01f)
                          .Chest(0, 22, -10)
                          .Head(-6, -14, -10)
                          .Hands(0.03f, 0.58f, 0.24f)
                          .RightFoot(0.1f, 0, 0)
                          .LeftFoot(0.02f, 0.11f, -0.12f);
  // The hands open to 0.32 on the dip and meet near the middle at 0.03, which gives one clap to
  // each side, 0.55 seconds apart.
  return EachSide(1.1f, {kDipped.Hands(0.32f, 0.52f, 0.14f), clap});
}

Clip HighKick() {
  // The left arm goes up against the right leg, and the mirrored half swaps both. The lower hips
  // of the stance before give the kick its spring.
  const Stance kick = kAkimbo.Hips(0, 0.05f)
                          .Chest(-10, 0, 0)
                          .Head(0, 0, -10)
                          .LeftHand(0.34f, 0.74f, 0.04f)
                          .RightFoot(0.2f, 0.26f, 0.22f)
                          .LeftFoot(0.05f, 0.04f, 0);
  return EachSide(1.1f, {kAkimbo.Hips(0, -0.06f).Feet(0.07f), kick});
}

}  // namespace App::Content::Dances
