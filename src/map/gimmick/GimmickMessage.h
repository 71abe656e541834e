#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game {

struct TriggerLog {
  Ref<Node> OtherTransform;
  Vec3 OtherWorldPosition{0};
  int OtherLayer = 0;
};

// Collects what touches a gimmick's root between two frames. A lasting contact is logged in every physics step.
class GimmickMessage : public Component {
 public:
  // Takes charge of the colliders on its own node.
  void Init();

  bool ActiveLogCollect() const { return _activeLogCollect; }
  // Also switches the colliders.
  void SetActiveLogCollect(bool active);
  void SetEnableTrigger(bool enable);
  void ClearLog() { TriggerLogs.clear(); }

  std::vector<TriggerLog> TriggerLogs;

 private:
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;

  bool _activeLogCollect = true;
  std::vector<Ref<Collider>> _colliders;
};

namespace GimmickUtil {
// Adds the component when the root has none.
GimmickMessage& InitGimmickMessage(Node& gimmickRoot);
bool IsPlayerLayer(int layer);
bool IsNpcLayer(int layer);
}  // namespace GimmickUtil

}  // namespace App::Layer::Game
