#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/scene/ObjectItem.h"
#include "map/MapCallbacks.h"
#include "map/item/MapItemBehaviours.h"

namespace App::Layer::Game {

// A map's item templates and the items that lie on it. One that is picked up is hidden but stays in the list.
class MapItem {
 public:
  static constexpr int kNoPlatform = -1;
  // Which of the template's animations the map starts. With Spawn the idle one follows the spawn one.
  enum class Animation { None, Idle, Spawn };

  explicit MapItem(const MapCallbacks& callbacks) : _callbacks(callbacks) {}
  void Init(Node* root);

  void Spawn(eItem itemType, Vec3 worldPosition, int platformIndex, Animation animation);
  // In the order of spawning. A negative index means every platform.
  std::vector<Ref<Node>> Transforms(int platformIndex, bool onlyActive) const;
  void Clear();
  void Clear(int platformIndex);

 private:
  ObjectItem<Node> _templates{"res"};
  ObjectItem<Node> _spawned{"src"};

  struct SpawnItem {
    eItem ItemType;
    Ref<Node> Transform;
    int PlatformIndex = kNoPlatform;
    Ref<MapItemSpawnAnimation> SpawnAnimation;  // only when it was started
  };

  static void Animate(SpawnItem& item, Animation animation);
  static void Destroy(const SpawnItem& item);
  void OnContact(const SpawnItem& item, Collider& other) const;

  const MapCallbacks& _callbacks;
  Ref<Node> _root;
  std::map<std::string, Ref<Node>, std::less<>> _resItems;
  std::vector<SpawnItem> _items;
};

}  // namespace App::Layer::Game
