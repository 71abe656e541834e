/*
 * Registers the children of a node in a list, which keeps their order, and in a map for lookup by
 * name. Bind fills both, and until it succeeds the lookups find nothing.
 */
#include "map/scenery/ScenerySet.h"

#include <stdexcept>

#include "foundation/scene/LazyContent.h"

namespace App::Layer::Game {

void ScenerySet::Bind(const Node* parent, std::string_view noun) {
  if (!parent) return Log::Error("マップ生成　{}親オブジェクトが見つかりません。", noun);
  if (parent->ChildCount() == 0) return Log::Error("マップ生成　{}オブジェクトが１件も見つかりません。", noun);

  for (Node* child : parent->Children()) {
    // Names must be unique because the map can lead to only one object for each.
    if (!_byName.emplace(child->Name(), child).second) {
      throw std::invalid_argument("Two map objects are named " + child->Path());
    }
    _objects.emplace_back(child->SetActive(false));
  }
}

Node* ScenerySet::Select(const std::string& name, Others others) {
  Node* chosen = Find(name);
  for (Node* object : _objects) {
    // Skipping dead references also means that a null choice equals no remaining object, so an
    // unknown name hides them all.
    if (!object) continue;
    object->SetActive(object == chosen);
    if (others == Others::Emptied) LazyContent::Empty(*object);
  }
  return chosen;
}

Node* ScenerySet::Find(const std::string& name) const {
  const auto found = _byName.find(name);
  return found == _byName.end() ? nullptr : found->second.Get();
}

std::string ScenerySet::FindNameEndingWith(std::string_view ending) const {
  for (const Node* object : _objects) {
    if (object && object->Name().ends_with(ending)) return object->Name();
  }
  return {};
}

}  // namespace App::Layer::Game
