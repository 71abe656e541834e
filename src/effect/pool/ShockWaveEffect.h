#pragma once

#include "effect/pool/EffectPool.h"

namespace App::Effect {

// The wave ahead of a rush: it drifts along the rush while it shrinks and fades.
class ShockWaveEffect : public EffectPool {
 public:
  void Shot(Vec3 pos, Vec3 dir);

  Vec3 minScale{0.3f};
  Vec3 maxScale{0.7f};
  // The time left at which a wave would have its authored alpha.
  float alphaStartTiming = 0.4f;
  // For each fixed step, against the rush.
  float moveSpeed = -0.02f;

  auto Authored() {
    return std::tuple_cat(EffectPool::Authored(), std::tie(minScale, maxScale, alphaStartTiming, moveSpeed));
  }

 private:
  struct WaveElem;

  std::unique_ptr<ELEM> CreateELEM(Node& object) override;
  void ExecOneEffect(ELEM& element) override;
};

}  // namespace App::Effect
