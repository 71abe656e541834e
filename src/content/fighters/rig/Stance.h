#pragma once

#include <array>

#include "foundation/Prelude.h"

namespace App::Content {

// A key pose of the skeleton. It says where the hands and feet are, and leaves elbows and knees to be worked out, so
// feet stay planted while the body bounces. Each method gives a changed copy of the relaxed stance that it starts as.
//
// Angles are degrees: pitch bows, yaw turns to the figure's right, roll leans to its left. The x of a hand or foot
// counts outwards on either side.
struct Stance {
  enum Part { kHips, kTumble, kChest, kHead, kRightHand, kLeftHand, kRightFoot, kLeftFoot, kAccents, kPartCount };

  std::array<Vec3, kPartCount> parts{kZero,
                                     kZero,
                                     kZero,
                                     kZero,
                                     Vec3{0.22f, 0.31f, 0.03f},
                                     Vec3{0.22f, 0.31f, 0.03f},
                                     Vec3{0.085f, 0, 0},
                                     Vec3{0.085f, 0, 0},
                                     Vec3{1, 1, 0}};

  // Moves the body over its feet.
  constexpr Stance Hips(float x, float y, float z = 0) const { return With(kHips, {x, y, z}); }
  // Turns the whole figure about its waist, feet and all.
  constexpr Stance Tumble(float pitch, float yaw, float roll) const { return With(kTumble, {pitch, yaw, roll}); }
  constexpr Stance Chest(float pitch, float yaw, float roll) const { return With(kChest, {pitch, yaw, roll}); }
  constexpr Stance Head(float pitch, float yaw, float roll) const { return With(kHead, {pitch, yaw, roll}); }

  // Measured on the figure at rest; they go along with the chest. A place out of reach straightens the arm.
  constexpr Stance RightHand(float x, float y, float z) const { return With(kRightHand, {x, y, z}); }
  constexpr Stance LeftHand(float x, float y, float z) const { return With(kLeftHand, {x, y, z}); }
  constexpr Stance Hands(float x, float y, float z) const { return RightHand(x, y, z).LeftHand(x, y, z); }
  // The soles, measured from the ground.
  constexpr Stance RightFoot(float x, float y, float z) const { return With(kRightFoot, {x, y, z}); }
  constexpr Stance LeftFoot(float x, float y, float z) const { return With(kLeftFoot, {x, y, z}); }
  constexpr Stance Feet(float x, float y = 0, float z = 0) const { return RightFoot(x, y, z).LeftFoot(x, y, z); }

  // Below 1 squashes the torso and head.
  constexpr Stance Stretch(float factor) const { return With(kAccents, {factor, EyeOpening(), TailLift()}); }
  // From 0, shut, through 1 to a stare.
  constexpr Stance Eyes(float opening) const { return With(kAccents, {StretchFactor(), opening, TailLift()}); }
  // Lifts capes and tails.
  constexpr Stance Wind(float degrees) const { return With(kAccents, {StretchFactor(), EyeOpening(), degrees}); }

  // The same on the other side.
  constexpr Stance Mirrored() const {
    Stance mirrored = With(kHips, {-parts[kHips].x, parts[kHips].y, parts[kHips].z});
    for (Part part : {kTumble, kChest, kHead}) mirrored.parts[part] = {parts[part].x, -parts[part].y, -parts[part].z};
    std::swap(mirrored.parts[kRightHand], mirrored.parts[kLeftHand]);
    std::swap(mirrored.parts[kRightFoot], mirrored.parts[kLeftFoot]);
    return mirrored;
  }

  constexpr float StretchFactor() const { return parts[kAccents].x; }
  constexpr float EyeOpening() const { return parts[kAccents].y; }
  constexpr float TailLift() const { return parts[kAccents].z; }

 private:
  constexpr Stance With(Part part, Vec3 value) const {
    Stance changed = *this;
    changed.parts[part] = value;
    return changed;
  }
};

// Key poses that many clips start from.
inline constexpr Stance kRelaxed;
inline constexpr Stance kAkimbo = kRelaxed.Hands(0.16f, 0.37f, 0.03f).Feet(0.12f);
inline constexpr Stance kCrouched = kRelaxed.Hips(0, -0.11f, -0.03f)
                                        .Chest(22, 0, 0)
                                        .Head(-12, 0, 0)
                                        .Hands(0.24f, 0.36f, -0.1f)
                                        .Feet(0.11f)
                                        .Stretch(0.92f);
inline constexpr Stance kCheering = kRelaxed.Chest(-8, 0, 0).Head(-12, 0, 0).Hands(0.34f, 0.76f, 0.06f).Stretch(1.06f);

}  // namespace App::Content
