#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

namespace Engine {

// A component that is on its type's list while it is active, so that drawing never walks hidden objects.
template <class T>
class Listed : public Component {
 public:
  // In no particular order.
  static const std::vector<T*>& AllActive() { return PerRun<List>().items; }

 protected:
  void OnEnable() override {
    auto& items = PerRun<List>().items;
    _slot = items.size();
    items.push_back(static_cast<T*>(this));
  }
  void OnDisable() override {
    auto& items = PerRun<List>().items;
    items[_slot] = items.back();
    items[_slot]->_slot = _slot;
    items.pop_back();
  }

 private:
  struct List {
    std::vector<T*> items;
  };

  size_t _slot = 0;
};

}  // namespace Engine
