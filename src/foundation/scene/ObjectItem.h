#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "foundation/Prelude.h"

namespace App {

// Where a lookup starts: a node, or a component's node (so `this` will do).
struct LookupRoot {
  LookupRoot(const Node* node) : node(node) {}
  LookupRoot(const Node& node) : node(&node) {}
  LookupRoot(const Ref<Node>& node) : node(node) {}
  LookupRoot(const Component* component) : node(component ? &component->GetNode() : nullptr) {}
  LookupRoot(const Component& component) : node(&component.GetNode()) {}

  // A blank path is the root itself.
  Node* Find(const std::string& path) const;
  [[noreturn]] void ThrowMissing(const std::string& path) const;

  const Node* node;
};

// Binds a child by its relative path: a Node, or a component on it. The scene is searched once, and whatever was
// found (nothing too) is the answer under any root until the cache is cleared.
template <class T>
class ObjectItem {
 public:
  ObjectItem() = default;
  ObjectItem(std::string path) : _path(std::move(path)) {}

  void SetPath(const std::string& path) {
    if (path != _path) ClearCache();
    _path = path;
  }

  // Null when the object is missing or has been destroyed.
  T* Get(LookupRoot root) const {
    if (!std::exchange(_searched, true)) _instance = Resolve(root.Find(_path));
    return _instance;
  }
  T* Get(LookupRoot root, const std::string& path) {
    SetPath(path);
    return Get(root);
  }
  // For objects that the scene must have: throws an error that names the path.
  T& Require(LookupRoot root) const {
    T* found = Get(root);
    if (!found) root.ThrowMissing(_path);
    return *found;
  }
  bool TryGet(LookupRoot root, T*& result) const { return (result = Get(root)) != nullptr; }

  // Looks the object up again.
  bool Cache(LookupRoot root) {
    ClearCache();
    return Get(root) != nullptr;
  }
  bool Cache(LookupRoot root, const std::string& path) {
    SetPath(path);
    return Cache(root);
  }
  T* GetCache() const { return _instance; }
  bool TryGetCache(T*& result) const { return (result = _instance) != nullptr; }
  void ClearCache() {
    _searched = false;
    _instance = nullptr;
  }

 private:
  static T* Resolve(Node* node) {
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      return node ? node->Get<T>() : nullptr;
    }
  }

  std::string _path;
  mutable Ref<T> _instance;
  mutable bool _searched = false;
};

}  // namespace App
