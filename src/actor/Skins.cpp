/*
 * Finds skins by name and puts them on. The slot is emptied at once, before cloning, so the old
 * and new skins never share it.
 */
#include "actor/Skins.h"

#include "foundation/util/Text.h"

namespace App::Layer::Game::Actor {

const Node* FindSkin(const Node& resourceParent, std::string_view name) {
  if (IsBlank(name)) return nullptr;
  const Node* skin = resourceParent.Find(name);
  if (!skin) Log::Error("There is no skin \"{}\" under {}", name, resourceParent.Path());
  return skin;
}

void Dress(Node& slot, const Node& skin) {
  slot.DestroyChildrenNow();
  skin.Clone(slot);
}

}  // namespace App::Layer::Game::Actor
