/*
 * Keeps a table of item templates by name and clones one for each spawned item. Spawn starts the
 * clone's animation and then routes its messenger to OnContact, which decides whether the item is
 * taken. Taken items are only hidden; the two Clear methods are what destroy nodes and shorten the
 * list. Init must run before Spawn, which finds nothing in an empty table.
 */
#include "map/item/MapItem.h"

namespace App::Layer::Game {
namespace {

// Weapons pass through items.
constexpr std::string_view kCollectorName = "body";

}  // namespace

void MapItem::Init(Node* root) {
  _root = root;
  Node* templates = _templates.Get(_root);
  if (!templates) return;

  // Only the container is switched off, not the templates in it, so a clone placed under the other
  // parent is not hidden itself.
  for (Node* item : templates->SetActive(false).Children()) {
    if (!item->Get<Collider>()) {
      Log::Error("当たり判定が設定されていません。 {}", item->Name());
      continue;
    }
    // Clones carry the messenger along, which is why Spawn can use it without a null check.
    if (!item->Get<MapItemMessenger>()) item->Add<MapItemMessenger>();
    _resItems.emplace(item->Name(), item);
  }
}

void MapItem::Spawn(eItem itemType, Vec3 worldPosition, int platformIndex, Animation animation) {
  const auto source = _resItems.find(ItemName(itemType));
  if (source == _resItems.end()) {
    return Log::Error("指定アイテムタイプのリソースが見つかりません。{}", ItemName(itemType));
  }

  Node& copy = source->second->Clone(_spawned.Require(_root)).SetPosition(worldPosition);
  SpawnItem& item = _items.emplace_back(SpawnItem{itemType, copy, platformIndex});
  Animate(item, animation);
  // The item is captured by value because _items may reallocate as it grows. Animate has to come
  // first, or the copy would lack its SpawnAnimation and OnContact would not wait for it.
  copy.Get<MapItemMessenger>()->OnTriggerEnterAction = [this, item](MapItemMessenger&, Collider& other) {
    OnContact(item, other);
  };
}

std::vector<Ref<Node>> MapItem::Transforms(int platformIndex, bool onlyActive) const {
  std::vector<Ref<Node>> transforms;
  for (const SpawnItem& item : _items) {
    if (!item.Transform || (platformIndex >= 0 && item.PlatformIndex != platformIndex)) continue;
    if (!onlyActive || item.Transform->IsActiveSelf()) transforms.push_back(item.Transform);
  }
  return transforms;
}

void MapItem::Clear() {
  for (const SpawnItem& item : _items) Destroy(item);
  _items.clear();
}

void MapItem::Clear(int platformIndex) {
  for (const SpawnItem& item : _items) {
    if (item.PlatformIndex == platformIndex) Destroy(item);
  }
  // DestroyNow leaves the Ref null, and that marks the entries to drop.
  std::erase_if(_items, [](const SpawnItem& item) { return !item.Transform; });
}

void MapItem::Animate(SpawnItem& item, Animation animation) {
  const auto startIdle = [idle = Ref(item.Transform->GetInChildren<MapItemIdleAnimation>())] {
    if (idle) idle->Play();
  };
  if (animation == Animation::Idle) startIdle();
  if (animation == Animation::Spawn) item.SpawnAnimation = item.Transform->Get<MapItemSpawnAnimation>();
  // When Spawn is asked for but the template has no spawn animation, nothing plays, the idle one
  // included, and the item can be taken at once.
  if (item.SpawnAnimation) item.SpawnAnimation->Play(startIdle);
}

void MapItem::Destroy(const SpawnItem& item) {
  if (item.SpawnAnimation) item.SpawnAnimation->Kill();
  if (item.Transform) item.Transform->DestroyNow();
}

void MapItem::OnContact(const SpawnItem& item, Collider& other) const {
  if (other.GetNode().Name() != kCollectorName) return;
  if (item.SpawnAnimation && !item.SpawnAnimation->IsFinish) return;
  // Without a callback every valid contact takes the item; with one, a false answer leaves it
  // lying there.
  const bool taken = !_callbacks.OnTriggerItem || _callbacks.OnTriggerItem(item.ItemType, other);
  if (taken && item.Transform) item.Transform->SetActive(false);
}

}  // namespace App::Layer::Game
