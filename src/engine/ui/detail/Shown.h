#pragma once

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace Engine {

// The components of one kind that are showing, oldest first, so that the hidden ones are never visited.
template <class T>
class Shown {
 public:
  static void Add(T& item) { PerRun<Shown>()._items.emplace_back(item); }
  static void Remove(const T& item) {
    std::erase_if(PerRun<Shown>()._items, [&](const Ref<T>& other) { return !other || other == &item; });
  }
  // A snapshot: its entries may be hidden or destroyed while it is walked.
  static std::vector<Ref<T>> All() { return PerRun<Shown>()._items; }

 private:
  std::vector<Ref<T>> _items;
};

}  // namespace Engine
