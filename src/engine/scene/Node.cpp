/*
 * Keeps the scene tree: nodes own their children, and plain parent pointers lead back up. A change
 * of parent goes through Link and Unlink, after which the moved node tells its components and
 * works out its activity afresh. World transforms are computed on demand: setters only mark a
 * subtree stale, and the next read refreshes the ancestors first. Destruction runs hooks and
 * expires Refs at once, but leaves the memory to the Scheduler.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scheduler.h"

namespace Engine {
namespace {

// An axis with a zero divisor gives 0 instead of an infinity or NaN: {6, 6, 6} by {2, 0, 3} is {3,
// 0, 2}.
Vec3 DivideOrZero(Vec3 v, Vec3 by) {
  return {by.x != 0 ? v.x / by.x : 0, by.y != 0 ? v.y / by.y : 0, by.z != 0 ? v.z / by.z : 0};
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

// Children first: their components may still look at this node's.
Node::~Node() {
  ExpireTree();
  while (!_children.empty()) Child(ChildCount() - 1).Unlink();
}

std::string Node::Path() const {
  // The root and the scenes below it are not part of a path.
  const bool parentIsNamed = _parent && _parent->_parent && _parent->_parent->_parent;
  return parentIsNamed ? _parent->Path() + '/' + _name : _name;
}

Node& Node::SetLayer(int layer) {
  _layer = layer;
  return *this;
}

Node& Node::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) RefreshActivity();
  return *this;
}

// All flags are set before any hook runs, so a hook sees the whole subtree in its new state.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  PropagateActivity(affected);
  for (Component* component : affected) component->Refresh();
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = _activeSelf && !_beingDestroyed && _parent && _parent->_activeInHierarchy;
  // Children take nothing but this flag from above, so where it does not change the walk can stop.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  for (const auto& component : _components) affected.push_back(component.get());
  for (const auto& child : _children) child->PropagateActivity(affected);
}

// --- Hierarchy ---

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  for (const auto& child : _children) {
    if (child->_name != name) continue;
    // Siblings may share a name, so a dead end under one moves on to the next: "a/b" is found
    // under the second "a" if the first has no "b".
    if (Node* found = child->Find(rest)) return found;
  }
  return nullptr;
}

Node& Node::Require(std::string_view path) const {
  Node* found = Find(path);
  if (!found) throw std::runtime_error(fmt::format("\"{}\" has no child \"{}\"", Path(), path));
  return *found;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name) {
  auto child = std::make_unique<Node>(std::move(name));
  child->_layer = _layer;
  return Adopt(std::move(child));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *child;
  Link(std::move(child));
  // Hooks run only once the node is linked. Under an inactive parent the subtree stays inactive
  // and no component is refreshed.
  adopted.NotifyParentChanged();
  adopted.RefreshActivity();
  return adopted;
}

void Node::SetParent(Node& parent, bool keepWorldPose) {
  if (!IsAlive() || &parent == _parent) return;
  if (!_parent || parent.IsWithin(*this)) throw std::logic_error("Cannot move " + Path() + " under " + parent.Path());

  // Read while the old parent still counts; after the relink these would give the pose under the
  // new one.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  parent.Link(Unlink());
  // First, because a rect transform answers it by moving the node.
  NotifyParentChanged();
  // Scale is divided per axis: a world scale of 2 under a parent of scale 4 becomes a local 0.5.
  if (keepWorldPose)
    SetPosition(position).SetRotation(rotation).SetLocalScale(DivideOrZero(scale, parent.WorldScale()));
  RefreshActivity();
}

void Node::Link(std::unique_ptr<Node> child) {
  child->_parent = this;
  child->MarkWorldStale();
  _children.push_back(std::move(child));
}

// Needs a parent. The pointer is moved out before its slot is erased, or the erase would delete
// the node.
std::unique_ptr<Node> Node::Unlink() {
  const auto place = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  std::exchange(_parent, nullptr)->_children.erase(place);
  return self;
}

void Node::NotifyParentChanged() {
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->OnParentChanged();
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  int index = _parent->ChildCount() - 1;
  while (_parent->_children[index].get() != this) --index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  Node* parent = _parent;
  std::unique_ptr<Node> self = Unlink();
  _parent = parent;
  // The count no longer includes this node, so with four children an index of 9 clamps to 3, which
  // is the end.
  parent->_children.insert(parent->_children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

// --- Cloning ---

Node& Node::Clone(Node& parent) const {
  // Two passes, so that the map already holds every node and component of the subtree when
  // authored fields are copied. The copy is complete before it is adopted, so `parent` may lie
  // inside the original.
  CloneMap map;
  std::unique_ptr<Node> copy = CopyTree(map);
  CopyAuthoredTo(*copy, map);
  copy->_name += "(Clone)";
  return parent.Adopt(std::move(copy));
}

std::unique_ptr<Node> Node::CopyTree(CloneMap& map) const {
  auto copy = std::make_unique<Node>(_name);
  map.Pair(*this, *copy);
  copy->_localPosition = _localPosition;
  copy->_localRotation = _localRotation;
  copy->_localScale = _localScale;
  copy->_activeSelf = _activeSelf;
  copy->_layer = _layer;
  for (const auto& component : _components) {
    // The order of components and children must match the original's, because CopyAuthoredTo pairs
    // them by index.
    Component& twin = copy->Construct(*component->_cloner);
    twin._enabled = component->_enabled;
    map.Pair(*component, twin);
  }
  copy->_children.reserve(_children.size());
  for (const auto& child : _children) copy->Link(child->CopyTree(map));
  return copy;
}

void Node::CopyAuthoredTo(Node& copy, const CloneMap& map) const {
  for (size_t i = 0; i < _components.size(); ++i) {
    _components[i]->_cloner->copyAuthored(*_components[i], *copy._components[i], map);
  }
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->CopyAuthoredTo(*copy._children[i], map);
}

// --- Destruction ---

void Node::DestroyNow() {
  if (!IsAlive() || std::exchange(_beingDestroyed, true)) return;
  // The flag just set makes the subtree inactive, so active components are refreshed before
  // OnDestroy reaches them.
  RefreshActivity();
  for (Component* component : GetAllInChildren<Component>(true)) {
    // Clearing the flag first gives OnDestroy at most once, even if a hook destroys a descendant
    // on its own.
    if (std::exchange(component->_created, false)) Log::Guarded([&] { component->OnDestroy(); });
  }
  ExpireTree();
  if (_parent) PerRun<Scheduler>().Bury(Unlink());
}

void Node::Destroy() { PerRun<Scheduler>().DestroyLater(*this); }

void Node::DestroyChildrenNow() {
  const std::vector<Node*> children = Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->DestroyNow();
}

void Node::ExpireTree() {
  if (!IsAlive()) return;
  Expire();
  for (const auto& component : _components) component->Expire();
  for (const auto& child : _children) child->ExpireTree();
}

// --- Transform ---

Node& Node::SetLocalPosition(Vec3 position) {
  _localPosition = position;
  MarkWorldStale();
  return *this;
}

Node& Node::SetLocalRotation(Quat rotation) {
  _localRotation = glm::normalize(rotation);
  MarkWorldStale();
  return *this;
}

Node& Node::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  MarkWorldStale();
  return *this;
}

// Projects each column of the world matrix onto the matching rotated axis. The axes come from the
// rotations alone, so a root scaled by -1 gives -1 and not 1.
Vec3 Node::WorldScale() const {
  const glm::mat3 axes = glm::mat3_cast(Rotation());
  const Mat4& world = WorldMatrix();
  return {Dot(axes[0], Vec3{world[0]}), Dot(axes[1], Vec3{world[1]}), Dot(axes[2], Vec3{world[2]})};
}

Node& Node::SetPosition(Vec3 position) {
  return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Node& Node::SetRotation(Quat rotation) {
  return SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

// Undoes translation, rotation and scale in that order, from the topmost ancestor down. With
// position 10, scale 2 and no rotation, 14 becomes (14 - 10) / 2 = 2.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  return DivideOrZero(Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

// A stale node's descendants are all stale already, so hidden subtrees are not walked again and again.
void Node::MarkWorldStale() {
  if (std::exchange(_worldIsStale, true)) return;
  for (const auto& child : _children) child->MarkWorldStale();
}

void Node::UpdateWorldMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(_localRotation);
  const Mat4 local{Vec4{axes[0] * _localScale.x, 0}, Vec4{axes[1] * _localScale.y, 0}, Vec4{axes[2] * _localScale.z, 0},
                   Vec4{_localPosition, 1}};
  // WorldMatrix refreshes a stale parent and its _worldRotation, so the next line may read that
  // field directly. A node thus turns fresh only after its ancestors, which MarkWorldStale relies
  // on when it stops early.
  _world = _parent ? _parent->WorldMatrix() * local : local;
  _worldRotation = _parent ? _parent->_worldRotation * _localRotation : _localRotation;
  _worldIsStale = false;
}

// --- Components ---

Component& Node::Construct(const Component::Cloner& cloner) {
  Component& component = *_components.emplace_back(cloner.create());
  component._node = this;
  component._cloner = &cloner;
  return component;
}

Component& Node::Attach(const Component::Cloner& cloner) {
  Component& component = Construct(cloner);
  component.OnParentChanged();
  component.Refresh();
  return component;
}

}  // namespace Engine
