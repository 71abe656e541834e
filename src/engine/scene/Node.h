#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((1u << layers) | ...);
}

// An object of the scene: a name, a transform, components and ordered children, all owned by its parent.
// A plain pointer or reference to a node or component is good until the end of the frame; keep a Ref for longer.
class Node final : public Trackable {
 public:
  // A node outside every scene. No hook runs in it until it is adopted by a node that is in one.
  explicit Node(std::string name);
  ~Node() override;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // From the scene's root objects down: "System/App/LayerGame".
  std::string Path() const;

  int Layer() const { return _layer; }
  // This node only. A child that is added later starts on its parent's layer.
  Node& SetLayer(int layer);

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  Node& SetActive(bool active);

  // --- Hierarchy ---

  Node* Parent() const { return _parent; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  // A snapshot, safe to walk while children come and go.
  std::vector<Node*> Children() const;
  // A descendant by "a/b/c", active or not; the empty path is this node.
  Node* Find(std::string_view path) const;
  // As Find, but throws an error that names the path.
  Node& Require(std::string_view path) const;
  // True for the node itself too.
  bool IsWithin(const Node& ancestor) const;

  Node& AddChild(std::string name);
  Node& Adopt(std::unique_ptr<Node> child);
  // Moves to the end of `parent`'s children.
  void SetParent(Node& parent, bool keepWorldPose = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // A deep copy as the last child of `parent`, named "<name>(Clone)", with the same local pose and own active flag.
  Node& Clone(Node& parent) const;
  // Unlinks at once and expires every Ref into it; the memory goes after the frame.
  void DestroyNow();
  // Stays in the scene until the late updates of this frame are over.
  void Destroy();
  void DestroyChildrenNow();

  // --- Transform ---

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  Vec3 LocalEuler() const { return ToEuler(_localRotation); }
  Node& SetLocalPosition(Vec3 position);
  Node& SetLocalRotation(Quat rotation);
  Node& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
  Node& SetLocalScale(Vec3 scale);
  Node& SetLocalScale(float scale) { return SetLocalScale(Vec3{scale}); }

  Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
  Quat Rotation() const {
    if (_worldIsStale) UpdateWorldMatrix();
    return _worldRotation;
  }
  // Ignores the shear that a rotated child of an unevenly scaled parent gets.
  Vec3 WorldScale() const;
  Node& SetPosition(Vec3 position);
  Node& SetRotation(Quat rotation);
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }

  const Mat4& WorldMatrix() const {
    if (_worldIsStale) UpdateWorldMatrix();
    return _world;
  }
  Vec3 TransformPoint(Vec3 local) const { return Vec3{WorldMatrix() * Vec4{local, 1}}; }
  // An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  // --- Components ---

  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(Component::kCloner<T>));
  }
  // The first component that is a T, which may be an interface.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // This node first, then upwards.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }
  // This node first, then depth first. Without `includeInactive`, children that are switched off are passed over.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : _children) {
      if (!includeInactive && !child->_activeSelf) continue;
      if (T* found = child->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    CollectInto(all, includeInactive);
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Runtime;

  template <class T>
  void CollectInto(std::vector<T*>& all, bool includeInactive) const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const auto& child : _children) {
      if (includeInactive || child->_activeSelf) child->CollectInto(all, includeInactive);
    }
  }

  Component& Attach(const Component::Cloner& cloner);
  Component& Construct(const Component::Cloner& cloner);
  void Link(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Unlink();
  void NotifyParentChanged();
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  std::unique_ptr<Node> CopyTree(CloneMap& map) const;
  void CopyAuthoredTo(Node& copy, const CloneMap& map) const;
  void ExpireTree();
  void MarkWorldStale();
  void UpdateWorldMatrix() const;

  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec3 _localPosition{0};
  Quat _localRotation;
  Vec3 _localScale{1};
  mutable Mat4 _world{1};
  mutable Quat _worldRotation;  // the product of the local rotations, kept with _world
  mutable bool _worldIsStale = true;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _beingDestroyed = false;
  int _layer = 0;
};

}  // namespace Engine
