/*
 * Forwards the static calls to the PhysicsWorld of the current SceneHost's scene. The world is
 * looked up on every call and not kept, so callers follow a change of host.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHost.h"

namespace engine {

namespace {
PhysicsWorld* ActiveWorld() {
  SceneHost* host = SceneHost::Current();
  // Of makes the world on first use, so even a query can give the scene one.
  return host ? &PhysicsWorld::Of(host->scene()) : nullptr;
}
}  // namespace

Transform* RaycastHit::transform() const {
  return collider ? &collider->transform() : nullptr;
}

int Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                           std::span<Collider*> out, QueryTriggers triggers) {
  PhysicsWorld* world = ActiveWorld();
  return world ? world->OverlapSphere(center, radius, mask, out, triggers) : 0;
}

bool Physics::CheckSphere(const Vec3& center, float radius, LayerMask mask,
                          QueryTriggers triggers) {
  PhysicsWorld* world = ActiveWorld();
  return world && world->CheckSphere(center, radius, mask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit,
                      QueryTriggers triggers) {
  PhysicsWorld* world = ActiveWorld();
  // Without a world the && stops early and hit keeps what the caller had in it.
  return world && world->Raycast(ray, maxDistance, mask, hit, triggers);
}

Vec3 Physics::gravity() {
  PhysicsWorld* world = ActiveWorld();
  return world ? world->gravity() : Vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vec3& g) {
  // Without a host the value is dropped, and gravity() still returns its fallback.
  if (PhysicsWorld* world = ActiveWorld()) world->SetGravity(g);
}

}  // namespace engine
