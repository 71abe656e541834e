#pragma once

#include <vector>

#include "actor/weapon/WeaponBlockIF.h"

namespace App::Layer::Game::Actor {

// The hits that one block has taken in a physics step: one for each attacker, of which only one will count.
class WeaponBlockHit {
 public:
  static constexpr size_t CAPACITY = 50;

  struct HitData {
    int WeaponId = -1;  // the attacker's
    bool Critical = false;
    Vec3 Force{0};
    Vec3 Pos{0};
    std::optional<float> HpDownAmp;
    Ref<WeaponBlockIF> KnockBackTarget;
    Ref<WeaponBlockIF> DoesKnockBackTarget;
  };

  // Replaces the same attacker's earlier hit, unless that was critical and this one is not.
  void LogData(const HitData& hit);
  // Tells both sides of the first critical hit, or else of the first hit, and forgets the rest.
  void Execute();

 private:
  std::vector<HitData> _hits;
};

}  // namespace App::Layer::Game::Actor
