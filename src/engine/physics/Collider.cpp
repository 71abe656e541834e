/*
 * Setters reduce a shape to half extents and a centre, and enabling or disabling hands the
 * collider to the run's TriggerWorld, which does the overlap work. MeshCollider stands apart: it
 * keeps its triangles in Bullet's format and answers rays itself, in the node's own space.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/PerRun.h"
#include "engine/physics/TriggerWorld.h"

namespace Engine {

Collider::Collider() = default;
Collider::~Collider() = default;

Collider& Collider::SetSphere(float radius, Vec3 center) { return SetShape(Shape::Sphere, Vec3{radius}, center); }

Collider& Collider::SetCapsule(float radius, float height, Vec3 center) {
  return SetShape(Shape::Capsule, {radius, height / 2, radius}, center);
}

Collider& Collider::SetBox(Vec3 size, Vec3 center) { return SetShape(Shape::Box, size / 2.f, center); }

Collider& Collider::SetShape(Shape shape, Vec3 halfExtents, Vec3 center) {
  _shape = shape;
  _halfExtents = halfExtents;
  _center = center;
  // TriggerWorld rebuilds a shape only for a new body or a changed matrix, so an enabled collider
  // leaves and enters again. It then has a new serial, and contacts that were going on count as
  // begun anew.
  if (_body) {
    OnDisable();
    OnEnable();
  }
  return *this;
}

Vec3 Collider::WorldCenter() const { return GetNode().TransformPoint(_center); }

void Collider::OnEnable() { PerRun<TriggerWorld>().Add(*this); }

void Collider::OnDisable() { PerRun<TriggerWorld>().Remove(*this); }

struct MeshCollider::Triangles {
  btTriangleMesh mesh;
  std::optional<btBvhTriangleMeshShape> shape;  // built by the first ray: most templates never get one
};

void MeshCollider::SetTriangles(const std::vector<Vec3>& corners) {
  // Raycast takes a null mesh as no hit. Corners past the last full triple are dropped: 7 corners
  // make 2 triangles.
  _mesh = corners.size() < 3 ? nullptr : std::make_shared<Triangles>();
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    _mesh->mesh.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
  }
}

std::optional<Vec3> MeshCollider::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
  struct Nearest : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;
    // The returned fraction becomes the ray's new limit, so a later triangle counts only if it is
    // nearer.
    btScalar reportHit(const btVector3&, btScalar fraction, int, int) override { return fraction; }
  };

  if (!_mesh) return std::nullopt;
  if (!_mesh->shape) _mesh->shape.emplace(&_mesh->mesh, /*useQuantizedAabbCompression=*/false);
  const Vec3 end = origin + Normalized(direction) * maxDistance;
  // Casting in the node's space lets the tree stay as built while the node moves. The fraction
  // along the segment is the same in both spaces, so it can be applied to the world ends below.
  Nearest ray(ToBullet(GetNode().InverseTransformPoint(origin)), ToBullet(GetNode().InverseTransformPoint(end)));
  _mesh->shape->performRaycast(&ray, ray.m_from, ray.m_to);
  if (ray.m_hitFraction >= 1) return std::nullopt;
  return Lerp(origin, end, ray.m_hitFraction);
}

}  // namespace Engine
