// Eased values for code that moves things itself, frame by frame.
#pragma once

#include "engine/math/Math.h"
#include "foundation/motion/EaseUtil.h"

namespace App::Easing {

using Engine::EaseType;

struct Ease {
  // `t` is clamped to 0..1. A type that does not exist gives 0.
  static float Eval(EaseType type, float t, float begin, float end) {
    if (type < EaseType::Linear || type > EaseType::InOutBounce) return 0;
    return EaseUtil::Eval(type, Engine::Clamp01(t), 1, begin, end);
  }
  // `t` is clamped to 0..total. A motion of no length is over at once.
  static float Eval(EaseType type, float t, float total, float begin, float end) {
    return Eval(type, total > 0 ? t / total : 1, begin, end);
  }
  float Eval(float t) const { return Eval(type, t, total, begin, end); }

  EaseType type = EaseType::Linear;
  float total = 1;
  float begin = 0;
  float end = 1;
};

}  // namespace App::Easing
