/*
 * Holds Bullet's collision world for a run, the bodies that stand for enabled colliders and the
 * contacts of the last step. Colliders come and go through Add and Remove, Step finds and reports
 * overlaps, and OverlapSphere answers questions in between.
 */
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

// An enabled collider as Bullet sees it.
struct Collider::Body {
  Collider* collider = nullptr;
  uint64_t serial = 0;  // in order of enabling, which is the order of all reports
  int layer = 0;
  const ColliderGroup* group = nullptr;
  Mat4 matrix{0};
  // No real size comes near -1, so the first Resize always builds a shape.
  Vec3 size{-1};
  // `object` points at the shape held in here, so a Body must stay at one address.
  std::variant<std::monostate, btSphereShape, btCapsuleShape, btBoxShape> shape;
  btCollisionObject object;
};

// The enabled colliders of a run and the contacts between them.
class TriggerWorld : private btOverlapFilterCallback {
 public:
  TriggerWorld();

  void SetLayersCollide(int layerA, int layerB, bool collide);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Step();
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers);

 private:
  using Body = Collider::Body;
  struct Contact {
    // The lower serial comes first. This is both the sort key and the pair's identity from step to
    // step.
    std::pair<uint64_t, uint64_t> serials;
    Ref<Collider> first, second;
  };

  static Body& BodyOf(const void* collisionObject);
  static void Resize(Body& body, Vec3 scale);
  static void Tell(Collider& self, Collider& other, bool began);
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  void Sync(Body& body);
  std::vector<Contact> FindContacts();

  // Each of these is built from the ones above it and destroyed before them, so their order
  // matters.
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
  // One row for each layer, 0 to 31, holding the layers it can touch.
  LayerMask _matrix[32] = {};
  // Not owned, and in ascending order of serial.
  std::vector<Body*> _bodies;
  std::vector<Contact> _contacts;
  uint64_t _nextSerial = 0;
};

}  // namespace Engine
