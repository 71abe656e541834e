// The one skeleton that every fighter and prisoner shares. It stands on the origin and faces +z, so its right is +x.
#pragma once

#include "foundation/Prelude.h"

namespace App::Content::Skeleton {

// The joints at rest. Those of the limbs are the right ones.
inline constexpr Vec3 kWaist{0, 0.31f, 0};
inline constexpr Vec3 kNeck{0, 0.61f, 0};
inline constexpr Vec3 kShoulder{0.105f, 0.53f, 0};
inline constexpr Vec3 kHip{0.065f, 0.31f, 0};
inline constexpr float kAnkleHeight = 0.048f;
// Of each half of a limb. It hangs along its node's -y, and the elbow or knee points along +z.
inline constexpr float kBoneLength = 0.135f;

inline constexpr const char* kHips = "Hips";
inline constexpr const char* kTorso = "Hips/Torso";
inline constexpr const char* kHead = "Hips/Torso/Head";
inline constexpr const char* kEyes = "Hips/Torso/Head/Eyes";
inline constexpr const char* kGlass = "Hips/Torso/Head/Glass";
// These two trail behind the body's motion. A skin may lack either.
inline constexpr const char* kCrest = "Hips/Torso/Head/Crest";
inline constexpr const char* kTail = "Hips/Torso/Tail";

struct Limb {
  const char* upper;
  const char* lower;
  float side;  // the sign of its x

  constexpr Vec3 OnSide(Vec3 right) const { return {right.x * side, right.y, right.z}; }
};
inline constexpr Limb kRightArm{"Hips/Torso/ArmR", "Hips/Torso/ArmR/Forearm", 1};
inline constexpr Limb kLeftArm{"Hips/Torso/ArmL", "Hips/Torso/ArmL/Forearm", -1};
inline constexpr Limb kRightLeg{"Hips/LegR", "Hips/LegR/Shin", 1};
inline constexpr Limb kLeftLeg{"Hips/LegL", "Hips/LegL/Shin", -1};

}  // namespace App::Content::Skeleton
