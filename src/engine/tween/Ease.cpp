#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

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

// Out and InOut mirror this curve. As a half of InOut, elastic and back swing wider.
float EaseIn(Family family, float t, bool isHalf) {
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
    case Family::Elastic: {
      const float period = isHalf ? 0.45f : 0.3f;
      return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
    }
    case Family::Back: {
      const float overshoot = isHalf ? 2.5949095f : 1.70158f;
      return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return 0;
}

}  // namespace

float Eased(EaseType type, float t) {
  if (type == EaseType::Linear || t == 0 || t == 1) return t;
  const int index = static_cast<int>(type) - static_cast<int>(EaseType::InSine);
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return EaseIn(family, t, false);
  if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, false);
  return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

}  // namespace Engine
