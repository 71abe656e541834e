#include "engine/math/Curve.h"

#include <algorithm>

namespace Engine {

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (time <= _keys.front().time) return _keys.front().value;
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.end()) return _keys.back().value;

  const size_t index = next - _keys.begin();
  const Key &from = _keys[index - 1], &to = _keys[index];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span, rest = 1 - t;
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (Slope(index - 1) * rest - Slope(index) * t);
}

// The harmonic mean of the slopes on both sides, and flat at a peak: that is what keeps the curve from overshooting.
float Curve::Slope(size_t index) const {
  const auto after = [&](size_t i) {
    const float span = _keys[i + 1].time - _keys[i].time;
    return span > 0 ? (_keys[i + 1].value - _keys[i].value) / span : 0;
  };
  if (index == 0) return after(0);
  if (index + 1 == _keys.size()) return after(index - 1);
  const float left = after(index - 1), right = after(index);
  return left * right > 0 ? 2 * left * right / (left + right) : 0;
}

}  // namespace Engine
