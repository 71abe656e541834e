// Trigger shapes. Nothing here moves anything: overlaps are told to the components on both colliders' nodes
// (Component::OnTriggerEnter and OnTriggerStay) after each fixed step. Switch one singly with SetEnabled.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// Follows its node's world pose and scale; its node's layer decides what it can touch (see Physics.h).
class Collider : public Component {
 public:
  enum class Shape { Sphere, Capsule, Box };

  Collider();
  ~Collider() override;

  Collider& SetSphere(float radius, Vec3 center = kZero);
  // Along the node's y axis; `height` includes both caps.
  Collider& SetCapsule(float radius, float height, Vec3 center = kZero);
  Collider& SetBox(Vec3 size, Vec3 center = kZero);
  Vec3 WorldCenter() const;

  auto Authored() { return std::tie(_shape, _halfExtents, _center); }

 private:
  friend class TriggerWorld;
  struct Body;

  Collider& SetShape(Shape shape, Vec3 halfExtents, Vec3 center);

  void OnEnable() override;
  void OnDisable() override;

  Shape _shape = Shape::Sphere;
  Vec3 _halfExtents{0.5f};
  Vec3 _center{0};
  std::unique_ptr<Body> _body;
};

// Marks a node whose colliders, and those of all its descendants, never report each other. Such pairs are dropped
// before any shape is tested, which is what keeps a crowd of many-piece weapons cheap.
class ColliderGroup : public Component {};

// Triangles that rays can be cast against, concave or not. It takes no part in overlaps.
class MeshCollider : public Component {
 public:
  // Three corners for each triangle, in the node's own space. Clones share them.
  void SetTriangles(const std::vector<Vec3>& corners);
  // The nearest hit on either face, at the node's pose of this moment, active or not.
  std::optional<Vec3> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

  auto Authored() { return std::tie(_mesh); }

 private:
  struct Triangles;
  std::shared_ptr<Triangles> _mesh;
};

}  // namespace Engine
