/*
 * Maps linear progress to an eased share and keeps no state. Eased splits the enum value into a
 * curve family and one of three parts, while EaseIn knows just the In curve of each family. Out is
 * that curve turned round, and InOut joins a half-size copy of each, so the order of EaseType must
 * match Family.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/tween/EaseSwing.h"

namespace Engine {
namespace {

// The order of EaseType, in which each family has its In, Out and InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
  const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

// The part that the In curve plays: Out mirrors it, and InOut is a half of each.
struct Role {
  bool isMirrored = false;
  bool isHalf = false;
};

float ElasticIn(float t, Role role, const EaseSwing& swing) {
  const float usualPeriod = role.isHalf ? 0.45f : 0.3f;
  const float period = swing.period > 0 ? swing.period : usualPeriod;
  // Below 1 the arcsine would have no value.
  const float amplitude = std::max(swing.amplitude, 1.f);
  // The wave passes through 1 where the curve ends. Mirrored, it runs through that point the other way.
  const float shift = std::asin(1 / amplitude);
  // At t = 1 the sine is -1 / amplitude with either shift, so the result there is 1.
  const float phase = (t - 1) * 2 * kPi / period - (role.isMirrored ? kPi - shift : shift);
  return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

float BackIn(float t, Role role, const EaseSwing& swing) {
  const float overshoot = swing.overshoot.value_or(1.70158f) * (role.isHalf ? 1.525f : 1);
  // Negative until t passes overshoot / (overshoot + 1), which is about 0.63 for the usual value.
  return t * t * ((overshoot + 1) * t - overshoot);
}

float EaseIn(Family family, float t, Role role, const EaseSwing& swing) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return ElasticIn(t, role, swing);
    case Family::Back:
      return BackIn(t, role, swing);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return 0;
}

}  // namespace

float Eased(EaseType type, float t) { return Eased(type, t, {}); }

float Eased(EaseType type, float t, const EaseSwing& swing) {
  // The ends are returned as they are because some curves miss them: In-expo would give 2^-10 at
  // 0.
  if (type == EaseType::Linear || t == 0 || t == 1) return t;
  // OutQuad has index 4: 4 / 3 is family 1, Quad, and the remainder 1 means Out.
  const int index = static_cast<int>(type) - static_cast<int>(EaseType::InSine);
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return EaseIn(family, t, {}, swing);
  if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, {.isMirrored = true}, swing);
  if (t < 0.5f) return EaseIn(family, 2 * t, {.isHalf = true}, swing) / 2;
  return 1 - EaseIn(family, 2 - 2 * t, {.isMirrored = true, .isHalf = true}, swing) / 2;
}

}  // namespace Engine
