#pragma once

#include <chrono>

#include "engine/math/Random.h"

namespace App::Util {

// A private stream of random numbers: drawing from it leaves the shared generator alone.
class SeedRandom {
 public:
  SeedRandom() : SeedRandom(static_cast<int>(std::chrono::system_clock::now().time_since_epoch().count())) {}
  explicit SeedRandom(int seed) { setSeed(seed); }

  void setSeed(int seed) { _stream = Engine::RandomStream(static_cast<uint32_t>(seed)); }
  // Excludes `max`.
  int Range(int min, int max) { return _stream.Range(min, max); }
  // Includes `max`.
  float Range(float min, float max) { return _stream.Range(min, max); }

 private:
  Engine::RandomStream _stream;
};

}  // namespace App::Util
