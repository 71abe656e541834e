#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Collider;
class Component;
class Node;
class Routine;

// Pairs each object of a template with its counterpart in a clone.
class CloneMap {
 public:
  void Pair(const Trackable& original, Trackable& copy) { _copies[&original] = &copy; }

  template <class T>
  void Remap(Ref<T>& ref) const {
    if (auto copy = _copies.find(ref.Get()); copy != _copies.end()) ref = dynamic_cast<T*>(copy->second);
  }
  template <class T>
  void Remap(std::vector<T>& list) const {
    for (T& item : list) Remap(item);
  }
  template <class T>
  void Remap(T&) const {}

 private:
  std::unordered_map<const Trackable*, Trackable*> _copies;
};

// Behaviour attached to a Node. It takes calls while inactive, but its hooks run only while it is enabled and its
// node is active in the hierarchy.
//
// A clone gets a default-constructed component, so caches and running state start empty. To carry authored values
// over, list them in a public member; Refs (also in vectors) that point into the template are remapped:
//
//   auto Authored() { return std::tie(speed, target); }
//   auto Authored() { return std::tuple_cat(Base::Authored(), std::tie(offset)); }
class Component : public virtual Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Not yet known inside the constructor.
  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _running; }

  // Runs the first step now and the others after each frame's updates, until this component is disabled.
  void StartRoutine(Routine routine);

 protected:
  // Once, when the node is first active in a loaded scene: its authored values and children are all there.
  virtual void OnCreate() {}
  // Synchronous, also when a parent is shown or hidden.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first update or fixed step.
  virtual void OnStart() {}
  // Only after OnCreate. Handles to the node and its children still work.
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}
  // A collider on this node began to overlap `other`. Stay follows in every later step of the contact.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  // Also while inactive: when attached to a node, and when that node gets another parent.
  virtual void OnParentChanged() {}

 private:
  friend class Node;
  friend class Scheduler;
  friend class TriggerWorld;

  enum Pass : uint8_t { kFixedPass, kUpdatePass, kLatePass, kPassCount };

  // The defaults take the component off that pass, so one without per-frame work costs nothing.
  virtual void OnFixedUpdate() { _idle[kFixedPass] = true; }
  virtual void OnUpdate() { _idle[kUpdatePass] = true; }
  virtual void OnLateUpdate() { _idle[kLatePass] = true; }

  // Runs the hooks that a change of the enabled flag or of the node's activity calls for.
  void Refresh();

  struct Cloner {
    std::unique_ptr<Component> (*create)();
    void (*copyAuthored)(Component& from, Component& to, const CloneMap& map);
  };
  template <class T>
  static constexpr Cloner kCloner{
      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      []([[maybe_unused]] Component& from, [[maybe_unused]] Component& to, [[maybe_unused]] const CloneMap& map) {
        if constexpr (requires(T & component) { component.Authored(); }) {
          auto values = static_cast<T&>(to).Authored();
          values = static_cast<T&>(from).Authored();
          std::apply([&](auto&... value) { (map.Remap(value), ...); }, values);
        }
      }};

  Node* _node = nullptr;
  const Cloner* _cloner = nullptr;
  bool _enabled = true;
  bool _running = false;
  bool _created = false;
  bool _started = false;
  bool _idle[kPassCount] = {};
  bool _listed[kPassCount] = {};
};

}  // namespace Engine
