#pragma once

#include <array>

#include "effect/pool/EffectPool.h"

namespace App::Effect {

// The chest screen's coin bursts, in three sizes, at the pool's own position.
class BonusCoinEffect : public EffectPool {
 public:
  enum class ePattern { low, mid, high };
  // The children of an element, by pattern.
  static constexpr std::array kBurstNames{"CoinsLow", "CoinsMid", "CoinsHigh"};

  void Shot(ePattern pattern);

 private:
  int ElementCount() const override { return 10; }
};

}  // namespace App::Effect
