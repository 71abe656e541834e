// The pools whose elements need nothing but to be placed.
#pragma once

#include "effect/pool/EffectPool.h"

namespace App::Effect {

class HitEffect : public EffectPool {
 public:
  void Shot(Vec3 startPosition, Quat startRotation) { CauseEffect(startPosition, startRotation); }
};

class LevelupEffect : public EffectPool {
 public:
  void Shot(Vec3 position) { CauseEffect(position + offset, Quat{}); }

  Vec3 offset{0};

  auto Authored() { return std::tuple_cat(EffectPool::Authored(), std::tie(offset)); }
};

}  // namespace App::Effect
