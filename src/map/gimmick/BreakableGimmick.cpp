/*
 * Wears a gimmick down by contacts until it breaks. Update drains the contact log and asks about
 * the contacts, but takes a hit only when the cool-down has run out. A hit lowers the hit points,
 * reports an effect and lets the subclass show the damage; at zero, Finish stops the log and
 * reports completion.
 */
#include "map/gimmick/BreakableGimmick.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace App::Layer::Game {
namespace {

constexpr float kShakeSeconds = 0.07f;
constexpr float kShakeStrength = 0.07f;
constexpr int kCrumbleStages = 10;

}  // namespace

BreakableGimmick::BreakableGimmick(Node& gimmickRoot, int maxHp, const Kind& kind)
    : Gimmick(gimmickRoot), MaxHp(maxHp), _kind(kind), _hp(maxHp) {}

void BreakableGimmick::Update() {
  // Counted before the early return, so it also runs down in frames without contact.
  _damageCoolSeconds = std::max(_damageCoolSeconds - Time::Delta(), 0.f);
  const std::vector<TriggerLog> contacts = TakeLog();
  if (contacts.empty()) return;

  const Vec3 position = _root->Position();
  for (const TriggerLog& contact : contacts) {
    if (!contact.OtherTransform) continue;
    const bool canTakeHit = _damageCoolSeconds <= 0;
    // The question is put during the cool-down as well, with canTakeHit false. A hit restarts the
    // cool-down, so one Update takes at most one.
    if (Ask(position, contact, canTakeHit) && canTakeHit) TakeHit(position);
    if (_hp <= 0) return Finish(position);
  }
}

void BreakableGimmick::TakeHit(Vec3 position) {
  _hp = std::max(_hp - 1, 0);
  _damageCoolSeconds = _kind.maxDamageCoolSeconds;
  OnGimmickEffect(*this, {_hp > 0 ? _kind.hitEffect : _kind.breakEffect, position});
  if (_hp > 0) Shake();
  ShowDamage();
}

void BreakableGimmick::Shake() {
  if (!_body) return;
  _motion.Kill();
  // A killed shake can leave the body off its place, and the next one would start from there.
  _body->SetLocalPosition(kZero);
  _motion = Tweens::ShakePosition(*_body, kShakeSeconds, {.strength = kShakeStrength}).SetEase(EaseType::Linear);
}

void BreakableGimmick::Finish(Vec3 position) {
  // Set before the report, so the listener already sees it finished and MapGimmick stops updating
  // it.
  IsFinished = true;
  if (_message) _message->SetActiveLogCollect(false);
  OnComplete(position, *this);
}

BreakableWall::BreakableWall(Node& gimmickRoot, int maxHp)
    : BreakableGimmick(gimmickRoot, maxHp, {0.03f, effectType::break_1, effectType::break_all}) {
  if (const Node* gridParent = gimmickRoot.Find(kGridParentPath)) {
    _blocks = BlockGrid(*gridParent);
  } else {
    Log::Warning("BreakableBodyの検索に失敗");
  }
}

void BreakableWall::ShowDamage() {
  if (Hp() == 0) return _blocks.Collapse();
  // Rounded up, so it is never 0 for a positive MaxHp: 30 gives (30 + 9) / 10 = 3, and the wall
  // crumbles at 27, 24 and so on down to 3, then collapses at 0.
  const int hitsPerStage = (MaxHp + kCrumbleStages - 1) / kCrumbleStages;
  if (Hp() % hitsPerStage == 0) _blocks.Crumble();
}

Vault::Vault(Node& gimmickRoot, int maxHp)
    : BreakableGimmick(gimmickRoot, maxHp, {0.2f, effectType::coin_1, effectType::coin_all}) {}

void Vault::ShowDamage() {
  if (Hp() == 0 && _body) _body->SetActive(false);
}

}  // namespace App::Layer::Game
