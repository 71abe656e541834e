/*
 * Breaks an object at its first contact and plays a short random effect in its place. Breaking
 * hides the body, shows the effect node and switches the collider off; the effect component starts
 * its timer when enabled and hides its effects when that runs out.
 */
#include "map/breakable/BonusLevelBreakableObject.h"

#include "engine/math/Random.h"

namespace App::Layer::Game::BonusLevelBreakable {

void BonusLevelBreakableObject::OnTriggerStay(Collider&) {
  if (_isBroken) return;
  // Broken before the report, because BonusLevelBreakables counts the broken objects inside that
  // callback.
  Break();
  OnBroken(*this);
}

void BonusLevelBreakableObject::SetBroken(bool broken) {
  _isBroken = broken;
  if (Node* body = _body.Get(this)) body->SetActive(!broken);
  if (Node* effect = _effect.Get(this)) effect->SetActive(broken);
  // A long blade sweeps hundreds of stumps, and none of them has anything left to say.
  if (auto* collider = GetNode().Get<Collider>()) collider->SetEnabled(!broken);
}

void BonusLevelBreakableObjectEffect::OnEnable() {
  const int index = Random::Range(0, static_cast<int>(Effects.size()));
  // With no effects the index points at nothing, so emptiness is checked before it is used.
  _secondsLeft = Effects.empty() ? 0 : Effects[index].EffectSec;
  ShowOnly(_secondsLeft > 0 ? index : kNone);
}

void BonusLevelBreakableObjectEffect::OnUpdate() {
  if (_secondsLeft <= 0) return;
  _secondsLeft -= Time::Delta();
  if (_secondsLeft <= 0) ShowOnly(kNone);
}

void BonusLevelBreakableObjectEffect::ShowOnly(int index) {
  for (int i = 0; i < std::ssize(Effects); ++i) {
    if (Node* effect = GetNode().Find(Effects[i].path)) effect->SetActive(i == index);
  }
}

}  // namespace App::Layer::Game::BonusLevelBreakable
