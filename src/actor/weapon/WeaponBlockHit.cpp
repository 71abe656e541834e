/*
 * Collects a block's hits by attacker and settles them as one, so that a touch by many pieces does
 * not push many times.
 */
#include "actor/weapon/WeaponBlockHit.h"

#include <algorithm>

namespace App::Layer::Game::Actor {

void WeaponBlockHit::LogData(const HitData& hit) {
  const auto earlier = std::ranges::find(_hits, hit.WeaponId, &HitData::WeaponId);
  if (earlier == _hits.end()) {
    // Once full, the list drops new attackers but still updates known ones.
    if (_hits.size() < CAPACITY) _hits.push_back(hit);
  } else if (hit.Critical || !earlier->Critical) {
    *earlier = hit;
  }
}

void WeaponBlockHit::Execute() {
  if (_hits.empty()) return;
  const auto critical = std::ranges::find_if(_hits, &HitData::Critical);
  // Copied, since the list is emptied before the owners are told: a hit logged during their
  // callbacks waits for the next Execute.
  const HitData hit = critical == _hits.end() ? _hits.front() : *critical;
  _hits.clear();

  if (hit.KnockBackTarget) hit.KnockBackTarget->KnockBack(hit.Force, hit.Pos, hit.Critical, hit.HpDownAmp);
  if (hit.DoesKnockBackTarget) hit.DoesKnockBackTarget->DoesKnockBack(hit.Force, hit.Pos, hit.Critical, hit.HpDownAmp);
}

}  // namespace App::Layer::Game::Actor
