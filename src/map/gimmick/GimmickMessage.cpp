/*
 * Logs what touches a gimmick's root until the gimmick drains the log. InitGimmickMessage finds or
 * adds the component and has Init gather the node's colliders; switching collection off stops both
 * the colliders and the logging.
 */
#include "map/gimmick/GimmickMessage.h"

#include "foundation/scene/Layers.h"

namespace App::Layer::Game {

void GimmickMessage::Init() {
  // Init may run again on the same component, so old entries go first.
  _colliders.clear();
  for (const auto& component : GetNode().Components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) _colliders.emplace_back(collider);
  }
  SetEnableTrigger(_activeLogCollect);
}

void GimmickMessage::SetActiveLogCollect(bool active) {
  _activeLogCollect = active;
  SetEnableTrigger(active);
}

void GimmickMessage::SetEnableTrigger(bool enable) {
  for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(enable);
}

void GimmickMessage::OnTriggerStay(Collider& other) {
  Node& toucher = other.GetNode();
  // Position and layer are noted now, as the toucher may move or vanish before the log is read.
  if (_activeLogCollect) TriggerLogs.push_back({toucher, toucher.Position(), toucher.Layer()});
}

GimmickMessage& GimmickUtil::InitGimmickMessage(Node& gimmickRoot) {
  GimmickMessage* message = gimmickRoot.Get<GimmickMessage>();
  if (!message) message = &gimmickRoot.Add<GimmickMessage>();
  message->Init();
  return *message;
}

bool GimmickUtil::IsPlayerLayer(int layer) { return layer == Layers::PcActorBodyOrWeapon; }

bool GimmickUtil::IsNpcLayer(int layer) { return layer == Layers::NpcActorBodyOrWeapon; }

}  // namespace App::Layer::Game
