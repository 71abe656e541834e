#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace Engine::Gl {

// The driver's copies of objects that live in main memory, each kept for as long as its original.
template <class Original, class Copy>
class Mirror {
 public:
  // At first use the copy is constructed from the original.
  Copy& Of(const Original& original) {
    Entry& entry = _entries[&original];
    // An expired handle may also mean that another object has since taken this address.
    if (!entry.original) entry = {original, std::make_unique<Copy>(original)};
    return *entry.copy;
  }

  void DropOrphans() {
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.original; });
  }

 private:
  struct Entry {
    Ref<const Original> original;
    std::unique_ptr<Copy> copy;
  };

  std::unordered_map<const Original*, Entry> _entries;
};

}  // namespace Engine::Gl
