// The easing equations, one function for each kind. Unlike Ease::Eval they do not clamp `t`.
#pragma once

#include <cmath>

#include "engine/math/Math.h"
#include "engine/tween/EaseSwing.h"

namespace App::Easing::EaseUtil {

using Engine::EaseType;

// A motion of no length is over at once.
inline float Eval(EaseType type, float t, float total, float begin, float end, const Engine::EaseSwing& swing = {}) {
  // The fraction of the time that has passed picks the eased share of the way, so a linear move
  // from 10 to 20 with `t` 0.5 of `total` 2 is 0.25 along and gives 12.5. The unclamped lerp
  // matters: a clamped one would cut off the swing of the back and elastic kinds beyond `begin`
  // and `end`.
  return Engine::LerpUnclamped(begin, end, Engine::Eased(type, total > 0 ? t / total : 1, swing));
}

// Fixing the kind at compile time leaves a function of four floats, so every plain easing has the
// same signature and one can stand in for another.
template <EaseType type>
float Plain(float t, float total, float begin, float end) {
  return Eval(type, t, total, begin, end);
}

// A pointer to a function carries no default arguments, so calls through the names below must pass
// `overshoot` each time.
template <EaseType type>
float Back(float t, float total, float begin, float end, float overshoot) {
  return Eval(type, t, total, begin, end, {.overshoot = overshoot});
}

// `amplitude` is in the units of the value and `period` in those of `t`. With 0, each keeps its usual size.
template <EaseType type>
float Elastic(float t, float total, float begin, float end, float amplitude, float period) {
  // Guards both divisions below: equal ends would divide the amplitude by zero, and an empty
  // duration the period.
  if (begin == end || total <= 0) return end;
  // Both are turned into shares of the whole motion. From 10 to 20 over 2, an amplitude of 5
  // becomes 0.5 and a period of 0.6 becomes 0.3. The absolute distance keeps the amplitude's sign
  // when the value falls, and a 0 stays 0.
  return Eval(type, t, total, begin, end, {.amplitude = amplitude / std::abs(end - begin), .period = period / total});
}

// Each name is a constant pointer to one instance of the templates above, so it can be called
// directly or handed over as a value.
inline constexpr auto EaseLinear = Plain<EaseType::Linear>;
inline constexpr auto EaseInSine = Plain<EaseType::InSine>;
inline constexpr auto EaseOutSine = Plain<EaseType::OutSine>;
inline constexpr auto EaseInOutSine = Plain<EaseType::InOutSine>;
inline constexpr auto EaseInQuad = Plain<EaseType::InQuad>;
inline constexpr auto EaseOutQuad = Plain<EaseType::OutQuad>;
inline constexpr auto EaseInOutQuad = Plain<EaseType::InOutQuad>;
inline constexpr auto EaseInCubic = Plain<EaseType::InCubic>;
inline constexpr auto EaseOutCubic = Plain<EaseType::OutCubic>;
inline constexpr auto EaseInOutCubic = Plain<EaseType::InOutCubic>;
inline constexpr auto EaseInQuart = Plain<EaseType::InQuart>;
inline constexpr auto EaseOutQuart = Plain<EaseType::OutQuart>;
inline constexpr auto EaseInOutQuart = Plain<EaseType::InOutQuart>;
inline constexpr auto EaseInQuint = Plain<EaseType::InQuint>;
inline constexpr auto EaseOutQuint = Plain<EaseType::OutQuint>;
inline constexpr auto EaseInOutQuint = Plain<EaseType::InOutQuint>;
inline constexpr auto EaseInExpo = Plain<EaseType::InExpo>;
inline constexpr auto EaseOutExpo = Plain<EaseType::OutExpo>;
inline constexpr auto EaseInOutExpo = Plain<EaseType::InOutExpo>;
inline constexpr auto EaseInCirc = Plain<EaseType::InCirc>;
inline constexpr auto EaseOutCirc = Plain<EaseType::OutCirc>;
inline constexpr auto EaseInOutCirc = Plain<EaseType::InOutCirc>;
// The elastic kinds take two more arguments than the plain ones, so the two sorts are not
// interchangeable as pointers.
inline constexpr auto EaseInElastic = Elastic<EaseType::InElastic>;
inline constexpr auto EaseOutElastic = Elastic<EaseType::OutElastic>;
inline constexpr auto EaseInOutElastic = Elastic<EaseType::InOutElastic>;
inline constexpr auto EaseInBack = Back<EaseType::InBack>;
inline constexpr auto EaseOutBack = Back<EaseType::OutBack>;
inline constexpr auto EaseInOutBack = Back<EaseType::InOutBack>;
inline constexpr auto EaseInBounce = Plain<EaseType::InBounce>;
inline constexpr auto EaseOutBounce = Plain<EaseType::OutBounce>;
inline constexpr auto EaseInOutBounce = Plain<EaseType::InOutBounce>;

}  // namespace App::Easing::EaseUtil
