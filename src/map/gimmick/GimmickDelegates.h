// How a map's gimmicks report to the battle logic.
#pragma once

#include "foundation/Prelude.h"

namespace App::Layer::Game {

class Gimmick;

enum class effectType { break_1, break_all, coin_1, coin_all, bump };

struct GimmickEffectInput {
  effectType key = effectType::break_1;
  Vec3 gimmickWorldPosition{0};
};

struct GimmickDelegates {
  // Asked for every contact: does it count? `isGimmickDamage` says that a wall or vault is ready to take a hit.
  using TriggerDelegate = Callback<bool(Vec3 gimmickWorldPosition, Vec3 otherWorldPosition, Node& other,
                                        bool isGimmickDamage, Gimmick& gimmick)>;
  // Told once when a wall or vault breaks, after its last effect.
  using CompleteDelegate = Callback<void(Vec3 gimmickWorldPosition, Gimmick& gimmick)>;
  using EffectDelegate = Callback<void(Gimmick& gimmick, const GimmickEffectInput& effectInput)>;
};

}  // namespace App::Layer::Game
