/*
 * Draws numbers and points from one 64-bit state that every Next moves on, so results depend on
 * the seed and on the order of the draws. Shared keeps one stream per run, which starts from seed
 * 0.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerRun.h"

namespace Engine {

// SplitMix64: neighbouring seeds give unrelated streams.
uint32_t RandomStream::Next() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // Scales 32 random bits to the span: for 0..6, a draw of 2^31 gives 3. In 64 bits even the
  // widest int range cannot overflow.
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

float RandomStream::Range(float min, float max) {
  // A float holds 24 bits exactly, and dividing by the largest such number makes both ends
  // reachable.
  constexpr float kTop = (1 << 24) - 1;
  const float value = Lerp(min, max, static_cast<float>(Next() >> 8) / kTop);
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

Vec2 RandomStream::InsideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  // Area grows with the square of the radius, so the root keeps points from crowding the centre.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
  const float angle = Range(0.f, 2 * kPi);
  // Slices of equal height have equal area on a sphere, so an even height spreads the points
  // evenly.
  const float y = Range(-1.f, 1.f);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

RandomStream& Random::Shared() { return PerRun<RandomStream>(); }

}  // namespace Engine
