/*
 * Answers sphere and ray queries by handing Bullet a callback and filtering what it reports.
 * Broadphase candidates are first dropped when they have no entry or no solid shape; each reported
 * hit is then traced through its entry to a collider and checked for layer and trigger. The sphere
 * query gathers every accepted collider, while the ray query keeps shrinking its reach to the
 * nearest one.
 */
#include "engine/physics/BulletQueries.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

bool Accepts(const Collider* c, LayerMask mask, QueryTriggers triggers) {
  if (!c || !mask.Contains(c->gameObject().layer())) return false;
  return triggers == QueryTriggers::Collide || !c->isTrigger;
}

// A body without solid colliders has an empty shape: nothing to meet.
bool HasShape(const btBroadphaseProxy* proxy) {
  const PhysicsEntry* e = PhysicsEntry::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
  // Only entries with a body can fail for having no parts; a static collider's entry passes.
  return e && !(e->body && e->parts.empty());
}

}  // namespace

void SphereOverlaps(btCollisionWorld& world, const Vec3& center, float radius, LayerMask mask,
                    QueryTriggers triggers, std::vector<Collider*>& found) {
  // A zero or negative radius becomes the smallest extent, so the query then acts almost as a
  // point test.
  btSphereShape sphere(std::max(radius, kMinExtent));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(Pose(center, Quat(1.0f, 0.0f, 0.0f, 0.0f)));

  struct Callback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    LayerMask mask;
    QueryTriggers triggers;
    std::vector<Collider*>* found;
    // Replaces Bullet's own group and mask test, so layers are decided per collider in Accepts.
    // That matters for a compound body, whose parts may sit on objects of different layers.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return HasShape(proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
      // Bullet also reports near points whose surfaces are still apart; only a distance of zero or
      // less is a touch.
      if (cp.getDistance() > 0.0f) return 0;
      const bool firstIsProbe = w0->getCollisionObject() == probe;
      const btCollisionObject* other =
          firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
      PhysicsEntry* e = PhysicsEntry::Of(other);
      if (!e) return 0;
      // Bullet may pass the probe as either side, so the child index must come from the same side
      // as the other object. For a compound it picks the part that was hit.
      Collider* c = e->Part(firstIsProbe ? index1 : index0);
      if (Accepts(c, mask, triggers)) found->push_back(c);
      return 0;
    }
  } callback;
  callback.probe = &probe;
  callback.mask = mask;
  callback.triggers = triggers;
  callback.found = &found;
  found.clear();
  world.contactTest(&probe, callback);

  // One collider can be pushed once per contact point. Sorting brings the repeats together, which
  // unique needs, and makes the order independent of Bullet's traversal.
  std::sort(found.begin(), found.end(),
            [](const Collider* a, const Collider* b) { return a->instanceId() < b->instanceId(); });
  found.erase(std::unique(found.begin(), found.end()), found.end());
}

bool NearestRayHit(btCollisionWorld& world, const Vec3& origin, const Vec3& dir, float reach,
                   LayerMask mask, QueryTriggers triggers, RaycastHit& hit) {
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * reach);
  struct Callback : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    QueryTriggers triggers;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override { return HasShape(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
      PhysicsEntry* e = PhysicsEntry::Of(r.m_collisionObject);
      // For a compound shape Bullet puts the child's index in the triangle index; a plain shape
      // has no local info and uses part 0.
      const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
      Collider* c = e ? e->Part(index) : nullptr;
      // Returning the unchanged fraction leaves the ray's reach as it was, so a rejected trigger
      // or layer doesn't hide a collider behind it. On equal fractions the first hit stays.
      if (!Accepts(c, mask, triggers) || r.m_hitFraction >= m_closestHitFraction)
        return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      collider = c;
      normal = normalInWorld
                   ? r.m_hitNormalLocal
                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      return r.m_hitFraction;
    }
  } callback;
  callback.mask = mask;
  callback.triggers = triggers;
  world.rayTest(from, to, callback);
  // On a miss `hit` is left untouched.
  if (!callback.collider) return false;
  hit.collider = callback.collider;
  hit.rigidbody = callback.collider->attachedRigidbody();
  // The fraction runs from 0 at the origin to 1 at the end: 0.25 with a reach of 20 gives 5. This
  // is a true distance only because `dir` has unit length.
  hit.distance = callback.m_closestHitFraction * reach;
  hit.point = origin + dir * hit.distance;
  hit.normal = Normalized(FromBt(callback.normal));
  return true;
}

}  // namespace engine
