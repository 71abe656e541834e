#include "foundation/scene/ObjectItem.h"

#include <stdexcept>

namespace App {

Node* LookupRoot::Find(const std::string& path) const {
  if (!node || !node->IsAlive()) return nullptr;
  const bool blank = path.find_first_not_of(" \t\r\n") == path.npos;
  return node->Find(blank ? "" : path);
}

void LookupRoot::ThrowMissing(const std::string& path) const {
  throw std::runtime_error(
      fmt::format("\"{}\" lacks the object or component at \"{}\"", node ? node->Path() : "(no root)", path));
}

}  // namespace App
