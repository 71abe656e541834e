/*
 * Turns the touch of two blocks into a logged hit on this one. OnHit weighs the power of the
 * attacker's owner against the defence of its own and adds a direction; the owners hear of it when
 * the fixed update runs the log. The other block handles its own side, so one touch can push both
 * fighters.
 */
#include "actor/weapon/WeaponBlock.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "foundation/sound/SoundIF.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr float kMinForce = 0.25f;
// What is left of a push that is not dealt by a tip.
constexpr float kBluntShare = 0.25f;
// The whole width of the spread, centred on the line: a push strays by up to 15 degrees either
// way.
constexpr float kSpreadDegrees = 30;

// Pushes run along the attacker's line through the world origin: outwards when the victim stands farther out.
Vec3 PushDirection(Vec3 victim, Vec3 attacker) {
  const Vec3 outwards = Horizontal(Normalized(attacker));
  const Vec3 direction = Length(victim) < Length(attacker) ? -outwards : outwards;
  return AngleAxis(Random::Range(0.f, kSpreadDegrees) - kSpreadDegrees / 2, kUp) * direction;
}

}  // namespace

void WeaponBlock::OnHit(const Node& other) {
  if (disableSelfKnockBack) return;
  const WeaponBlock* attacker = other.Get<WeaponBlock>();
  if (!attacker || attacker->weapon_id == weapon_id || !attacker->parent || !parent) return;

  const WeaponBlockIF& owner = *attacker->parent;
  const bool byTip = dynamic_cast<const WeaponAttack*>(attacker) != nullptr;
  const bool critical = byTip && IsBody();
  const float power = critical ? owner.GetCriticalPoer() : owner.GetPower();
  // The minimum applies before the blunt share: a piece of power 2 against defence 3 pushes with
  // 0.25 * 0.25 = 0.0625, a tip of power 8 against defence 1 with 7.
  const float force = std::max(kMinForce, power - parent->GetDefence()) * (byTip ? 1 : kBluntShare);

  SoundIF::PlaySE("2_hit");
  _weaponBlockHit.LogData({.WeaponId = attacker->weapon_id,
                           .Critical = critical,
                           .Force = force * PushDirection(parent->GetPos(), owner.GetPos()),
                           .Pos = GetNode().Position(),
                           .HpDownAmp = owner.GetDownHpAmp(),
                           .KnockBackTarget = parent,
                           .DoesKnockBackTarget = attacker->parent});
}

void WeaponBlock::SetColliderEnabled(bool enabled) {
  // Found on the first call and kept; without a collider the call does nothing.
  if (!_collider) _collider = GetNode().Get<Collider>();
  if (_collider) _collider->SetEnabled(enabled);
}

}  // namespace App::Layer::Game::Actor
