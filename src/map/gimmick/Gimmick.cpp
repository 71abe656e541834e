/*
 * Gathers a prop's contacts and asks a listener what to make of them. TakeLog empties the
 * message's log, Ask passes a contact on, and Bumper turns the answers into at most one bump and
 * effect per Update, however many contacts there were.
 */
#include "map/gimmick/Gimmick.h"

#include <utility>

#include "engine/tween/Tweens.h"

namespace App::Layer::Game {
namespace {

constexpr Vec3 kBumpScale{1.2f, 1, 1.2f};
constexpr float kBumpSeconds = 0.07f;

}  // namespace

Gimmick::Gimmick(Node& gimmickRoot)
    : _root(gimmickRoot), _body(gimmickRoot.Find(kBodyPath)), _message(GimmickUtil::InitGimmickMessage(gimmickRoot)) {}

void Gimmick::ClearLog() {
  if (_message) _message->ClearLog();
}

std::vector<TriggerLog> Gimmick::TakeLog() {
  if (!_message) return {};
  return std::exchange(_message->TriggerLogs, {});
}

bool Gimmick::Ask(Vec3 position, const TriggerLog& contact, bool isGimmickDamage) {
  // Without a listener the contact counts. The toucher is dereferenced, so callers first check
  // that it still exists.
  return !OnTrigger || OnTrigger(position, contact.OtherWorldPosition, *contact.OtherTransform, isGimmickDamage, *this);
}

void Bumper::Update() {
  const std::vector<TriggerLog> contacts = TakeLog();
  if (contacts.empty()) return;

  const Vec3 position = _root->Position();
  bool lastAnswer = false;
  for (const TriggerLog& contact : contacts) {
    // The last answer decides: true and then false gives no bump.
    if (contact.OtherTransform) lastAnswer = Ask(position, contact, false);
  }
  if (!lastAnswer) return;
  Bump();
  OnGimmickEffect(*this, {effectType::bump, position});
}

void Bumper::Bump() {
  if (!_body) return;
  _motion.Kill();
  // Back to rest size, since a killed bump may have stopped half-way.
  _body->SetLocalScale(1);
  _motion = Sequence::Create()
                .Append(Tweens::Scale(*_body, kBumpScale, kBumpSeconds))
                .Append(Tweens::Scale(*_body, kOne, kBumpSeconds))
                .SetLink(*_body);
}

}  // namespace App::Layer::Game
