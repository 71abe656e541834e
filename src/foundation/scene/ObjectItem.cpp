/*
 * Finds the node at a relative path, giving null when the root is missing or destroyed, and throws
 * the error with which ObjectItem::Require reports a failed lookup.
 */
#include "foundation/scene/ObjectItem.h"

#include <stdexcept>

#include "foundation/util/Text.h"

namespace App {

Node* LookupRoot::Find(const std::string& path) const {
  if (!node || !node->IsAlive()) return nullptr;
  return node->Find(IsBlank(path) ? "" : path);
}

void LookupRoot::ThrowMissing(const std::string& path) const {
  throw std::runtime_error(
      fmt::format("\"{}\" lacks the object or component at \"{}\"", node ? node->Path() : "(no root)", path));
}

}  // namespace App
