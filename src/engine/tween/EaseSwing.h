#pragma once

#include <optional>

#include "engine/tween/Ease.h"

namespace Engine {

// How far the eases that leave 0..1 swing. What is not given keeps its usual value.
struct EaseSwing {
  std::optional<float> overshoot;  // of Back
  float amplitude = 0;             // of Elastic, as a share of the way; it is never less than 1
  float period = 0;                // of Elastic, as a share of the duration
};

// `t` is not clamped.
float Eased(EaseType type, float t, const EaseSwing& swing);

}  // namespace Engine
