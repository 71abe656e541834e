#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace Engine {

// A small generator that gives the same numbers on every platform. A copy is a saved state.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

  // Excludes `max`; gives `min` when the range is empty.
  int Range(int min, int max);
  // Includes `max`.
  float Range(float min, float max);
  float Value() { return Range(0.f, 1.f); }
  Vec2 InsideUnitCircle();
  Vec3 OnUnitSphere();

 private:
  uint32_t Next();

  uint64_t _state;
};

// The generator that the rules share. Purely visual randomness keeps a stream of its own, so that it never changes
// the outcome of a seeded run.
namespace Random {
RandomStream& Shared();
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline float Value() { return Shared().Value(); }
}  // namespace Random

}  // namespace Engine
