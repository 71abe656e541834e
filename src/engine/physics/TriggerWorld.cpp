/*
 * Finds which enabled colliders overlap and tells the components on both nodes. A step puts every
 * body in its place, lets Bullet pair and test them, sorts the touching pairs by serial and
 * compares them with the last step's list to tell an enter from a stay. Colliders own their
 * bodies; the world keeps plain pointers in serial order, which removal, sorting and the query for
 * a sphere all rely on.
 */
#include "engine/physics/TriggerWorld.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

constexpr float kSmallestExtent = 1e-4f;

// Bullet's default pools take several megabytes, and it falls back to the heap when these run out.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

// Bullet also keeps contact points for shapes that are merely close, with a positive distance.
// Zero or less means that they touch or overlap.
bool Touches(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getDistance() <= 0) return true;
  }
  return false;
}

}  // namespace

TriggerWorld::TriggerWorld() : _configuration(SmallPools()) {
  // From here on needBroadphaseCollision decides about pairs in place of Bullet's own groups and
  // masks.
  _world.getPairCache()->setOverlapFilterCallback(this);
  // Nearly every body moves each step. One pass over the whole tree then finds the new pairs for far fewer
  // instructions than a query for each body as it moves; contacts are sorted afterwards, so their order is the same.
  _broadphase.m_deferedcollide = true;
}

void TriggerWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
  // Both directions are written, so that the filter needs to look at one row only: for layers 2
  // and 5, row 2 gets the mask of 5 and row 5 the mask of 2.
  for (auto [layer, other] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
    _matrix[layer] = collide ? _matrix[layer] | MaskOf(other) : _matrix[layer] & ~MaskOf(other);
  }
}

TriggerWorld::Body& TriggerWorld::BodyOf(const void* collisionObject) {
  return *static_cast<Body*>(static_cast<const btCollisionObject*>(collisionObject)->getUserPointer());
}

bool TriggerWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const Body &first = BodyOf(a->m_clientObject), &second = BodyOf(b->m_clientObject);
  // Without the test for null, two colliders outside any group would count as members of the same
  // one and never meet.
  return (_matrix[first.layer] & MaskOf(second.layer)) && (!first.group || first.group != second.group);
}

// The body enters Bullet's world at the next step or query, by when it has been put in its place.
void TriggerWorld::Add(Collider& collider) {
  collider._body = std::make_unique<Body>();
  Body& body = *collider._body;
  body.collider = &collider;
  body.serial = _nextSerial++;
  body.object.setUserPointer(&body);
  body.object.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // Serials only grow, so appending keeps the list sorted for the search in Remove.
  _bodies.push_back(&body);
}

void TriggerWorld::Remove(Collider& collider) {
  // The collider must have a body. Moving it out leaves `_body` null, which Step reads as
  // disabled, while the body itself lives until both Bullet and the list have let go of it.
  const std::unique_ptr<Body> body = std::move(collider._body);
  // A body that was never synced has no handle and is not in Bullet's world yet.
  if (body->object.getBroadphaseHandle()) _world.removeCollisionObject(&body->object);
  _bodies.erase(std::ranges::lower_bound(_bodies, body->serial, {}, &Body::serial));
}

void TriggerWorld::Resize(Body& body, Vec3 scale) {
  // A flat or zero scale still leaves a shape with some thickness.
  const Vec3 size = glm::max(body.collider->_halfExtents * scale, kSmallestExtent);
  // A turning node's scale jitters in its last digits.
  if (Distance(size, body.size) < 1e-5f) return;
  body.size = size;
  // Round shapes cannot be stretched unevenly, so the larger scale wins: a sphere of radius 1
  // under scale (1, 3, 2) gets radius 3.
  const float radius = std::max(size.x, size.z);
  switch (body.collider->_shape) {
    case Collider::Shape::Sphere:
      return body.object.setCollisionShape(&body.shape.emplace<btSphereShape>(std::max(radius, size.y)));
    // Bullet wants the length between the cap centres. Radius 0.5 and height 2 give a size of
    // (0.5, 1, 0.5) and so 2 * (1 - 0.5) = 1. A capsule shorter than its two caps ends up almost a
    // sphere.
    case Collider::Shape::Capsule:
      return body.object.setCollisionShape(
          &body.shape.emplace<btCapsuleShape>(radius, 2 * std::max(size.y - radius, kSmallestExtent)));
    case Collider::Shape::Box:
      return body.object.setCollisionShape(&body.shape.emplace<btBoxShape>(ToBullet(size)));
  }
}

void TriggerWorld::Sync(Body& body) {
  const Node& node = body.collider->GetNode();
  // Pairs are filtered when they are made, so a body whose layer changed has to leave and enter
  // again to be filtered by the new one.
  if (body.object.getBroadphaseHandle() && body.layer != node.Layer()) _world.removeCollisionObject(&body.object);
  const bool inWorld = body.object.getBroadphaseHandle() != nullptr;
  const Mat4& matrix = node.WorldMatrix();
  // A resting node costs one comparison. A body that is not in the world goes on regardless, since
  // it still needs its shape and place.
  if (inWorld && matrix == body.matrix) return;

  body.matrix = matrix;
  Resize(body, {Length(Vec3{matrix[0]}), Length(Vec3{matrix[1]}), Length(Vec3{matrix[2]})});
  const Quat rotation = node.Rotation();
  body.object.setWorldTransform(
      btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(body.collider->WorldCenter())));
  if (inWorld) return _world.updateSingleAabb(&body.object);

  // Layer and group are set before the body enters, because the filter reads them from then on.
  body.layer = node.Layer();
  body.group = node.GetInParents<ColliderGroup>();
  _world.addCollisionObject(&body.object);
}

std::vector<TriggerWorld::Contact> TriggerWorld::FindContacts() {
  for (Body* body : _bodies) Sync(*body);
  // Contact points are only a yes or no here, so none is carried over from the last step.
  for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) _dispatcher.getManifoldByIndexInternal(i)->clearManifold();
  // Sync has already updated the boxes of the bodies that moved, so Bullet's usual pass over all
  // boxes is left out and only pairing and testing remain.
  _world.computeOverlappingPairs();
  _dispatcher.dispatchAllCollisionPairs(_world.getPairCache(), _world.getDispatchInfo(), &_dispatcher);

  std::vector<Contact> contacts;
  for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
    if (!Touches(manifold)) continue;
    const Body *first = &BodyOf(manifold.getBody0()), *second = &BodyOf(manifold.getBody1());
    // Bullet may give the two in either order. With the lower serial first, a pair has the same
    // key in every step.
    if (first->serial > second->serial) std::swap(first, second);
    contacts.push_back({{first->serial, second->serial}, first->collider, second->collider});
  }
  std::ranges::sort(contacts, {}, &Contact::serials);
  return contacts;
}

void TriggerWorld::Step() {
  // The search is complete before the first handler runs, so colliders that handlers add or remove
  // change `_bodies` but not the list walked here.
  const std::vector<Contact> previous = std::exchange(_contacts, FindContacts());
  for (const Contact& contact : _contacts) {
    Collider *first = contact.first, *second = contact.second;
    // An earlier handler may have hidden or destroyed either.
    if (!first || !second || !first->_body || !second->_body) continue;
    // Both lists are sorted by serials, as the search needs. Going by serials and not by pointers
    // means that a collider switched off and on again enters anew.
    const bool began = !std::ranges::binary_search(previous, contact.serials, {}, &Contact::serials);
    Tell(*first, *second, began);
    Tell(*second, *first, began);
  }
}

void TriggerWorld::Tell(Collider& self, Collider& other, bool began) {
  const auto& components = self.GetNode().Components();
  // The size is asked for again on each turn, because a handler may add components to this node.
  for (size_t i = 0; i < components.size(); ++i) {
    Component& listener = *components[i];
    if (!listener.IsActiveAndEnabled()) continue;
    Log::Guarded([&] { began ? listener.OnTriggerEnter(other) : listener.OnTriggerStay(other); });
  }
}

std::vector<Collider*> TriggerWorld::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  struct Query : btCollisionWorld::ContactResultCallback {
    // Replaces Bullet's default filter: only the caller's layers count here, not the layer matrix
    // or the groups.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return layers & MaskOf(BodyOf(proxy->m_clientObject).layer);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      // The probe can be on either side of the pair.
      const btCollisionObject* other = (a->getCollisionObject() == &probe ? b : a)->getCollisionObject();
      if (point.getDistance() <= 0) found.push_back(BodyOf(other).collider);
      return 0;
    }

    LayerMask layers = 0;
    btCollisionObject probe;
    std::vector<Collider*> found;
  };

  // Bodies added since the last step or query are all at the end of the list, so the walk stops at
  // the first one already in the world. Only the new ones are placed; the others stay where they
  // last stood.
  for (auto body = _bodies.rbegin(); body != _bodies.rend() && !(*body)->object.getBroadphaseHandle(); ++body) {
    Sync(**body);
  }
  btSphereShape sphere(std::max(radius, kSmallestExtent));
  Query query;
  query.layers = layers;
  query.probe.setCollisionShape(&sphere);
  query.probe.getWorldTransform().setOrigin(ToBullet(center));
  _world.contactTest(&query.probe, query);

  // One collider can give several contact points. Sorting by serial puts its entries side by side,
  // as std::unique needs, and fixes the order of the result.
  std::ranges::sort(query.found, {}, [](const Collider* collider) { return collider->_body->serial; });
  query.found.erase(std::unique(query.found.begin(), query.found.end()), query.found.end());
  return query.found;
}

void Physics::SetLayersCollide(int layerA, int layerB, bool collide) {
  PerRun<TriggerWorld>().SetLayersCollide(layerA, layerB, collide);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  return PerRun<TriggerWorld>().OverlapSphere(center, radius, layers);
}

void Physics::Step() { PerRun<TriggerWorld>().Step(); }

}  // namespace Engine
