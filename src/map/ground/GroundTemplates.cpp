/*
 * Hands out one cached Ground per template object and drops the cached ones that are no longer
 * wanted.
 */
#include "map/ground/GroundTemplates.h"

#include <algorithm>

#include "foundation/scene/LazyContent.h"

namespace App::Layer::Game {

Ground* GroundTemplates::Find(const std::string& groundName) const {
  Node* object = _objects.Find(groundName);
  if (!object) object = _objects.First();
  if (!object) return nullptr;
  // Keyed by the object's own name rather than the requested one, so unknown names share the first
  // template's entry.
  return &_grounds.try_emplace(object->Name(), object->Name(), LazyContent::Complete(*object)).first->second;
}

void GroundTemplates::ForgetAllBut(const std::vector<std::string>& kept) {
  std::erase_if(_grounds, [&](const auto& entry) {
    if (std::ranges::find(kept, entry.first) != kept.end()) return false;
    if (Node* object = _objects.Find(entry.first)) LazyContent::Empty(*object);
    return true;
  });
}

}  // namespace App::Layer::Game
