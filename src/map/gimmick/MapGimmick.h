#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/scene/ObjectItem.h"
#include "map/MapCallbacks.h"
#include "map/gimmick/Gimmick.h"

namespace App::Layer::Game {

// A map's gimmick templates and the gimmicks that stand on it.
class MapGimmick {
 public:
  explicit MapGimmick(const MapCallbacks& callbacks) : _callbacks(callbacks) {}
  void Init(Node* root) { _root = root; }

  // The template's name decides what kind it is. Null when there is no such template.
  Gimmick* Spawn(const std::string& gimmickName, Vec3 worldPosition, Quat worldRotation);
  // One gimmick for each marker, which is named after its template, perhaps with " (2)" appended.
  std::vector<Ref<Gimmick>> SpawnAtMarkers(const std::vector<Node*>& markers);
  static bool ContainsGimmickFunctions(const std::string& gimmickName);

  void Update();
  void ClearAllLog();
  void DestroyAllGimmick();

 private:
  ObjectItem<Node> _templates{"res"};
  ObjectItem<Node> _spawned{"src"};

  void Connect(Gimmick& gimmick) const;

  const MapCallbacks& _callbacks;
  Ref<Node> _root;
  std::vector<std::shared_ptr<Gimmick>> _gimmicks;
};

}  // namespace App::Layer::Game
