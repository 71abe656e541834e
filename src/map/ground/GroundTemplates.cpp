#include "map/ground/GroundTemplates.h"

#include "foundation/scene/LazyContent.h"

namespace App::Layer::Game {

Ground* GroundTemplates::Find(const std::string& groundName) const {
  Node* object = _objects.Find(groundName);
  if (!object) object = _objects.First();
  if (!object) return nullptr;
  return &_grounds.try_emplace(object->Name(), object->Name(), LazyContent::Complete(*object)).first->second;
}

void GroundTemplates::Forget() {
  for (const auto& [name, ground] : _grounds) {
    if (Node* object = _objects.Find(name)) LazyContent::Empty(*object);
  }
  _grounds.clear();
}

}  // namespace App::Layer::Game
