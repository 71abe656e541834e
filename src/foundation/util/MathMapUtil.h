// Moves a value from one range to another, without clamping.
#pragma once

namespace App::MathMapUtil {

// 0 at `min` and 1 at `max`; 0 when the range is empty.
constexpr float Normalize(float value, float min, float max) { return max == min ? 0 : (value - min) / (max - min); }

constexpr float Standardization(float normalValue, float rawMin, float rawMax) {
  return rawMin + normalValue * (rawMax - rawMin);
}

constexpr float Map(float value, float beforeMin, float beforeMax, float afterMin, float afterMax) {
  return Standardization(Normalize(value, beforeMin, beforeMax), afterMin, afterMax);
}

}  // namespace App::MathMapUtil
