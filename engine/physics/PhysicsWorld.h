#pragma once
// The physics world of one Scene, on Bullet (single precision, single-threaded).
// Each Step of exactly the fixed delta:
//   1. pushes into the world what code moved (Transform pose or scale differs from
//      what the world last wrote) and what designers edited (shape fields, mass,
//      kinematic, constraints);
//   2. simulates one step of `seconds` (no substeps), contacts and triggers found
//      on the poses at the start of the step;
//   3. writes dynamic bodies back into their Transforms;
//   4. delivers trigger and contact exit/enter/stay, pairs in order of the two
//      colliders' instance ids.
// A pair that ends because a collider is disabled (or its object deactivated) gets
// its exit at the next step, to whichever sides are still live; a pair whose
// collider is destroyed ends silently (there is no collider left to name).
// Limits: reparenting a collider under another body, and moving a collider
// relative to the body it belongs to, take effect when the collider or body is
// next enabled; a body fast enough to cross a shape within one step can miss it.
// Its parts: PhysicsEntry (one Bullet object), BulletShapes (shapes and conversions),
// ContactEvents (the pairs and their calls) and BulletQueries.

#include <memory>
#include <span>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"

namespace engine {

class Collider;
class Rigidbody;
}  // namespace engine

class btActionInterface;
class btDynamicsWorld;
class btRigidBody;

namespace engine {

class PhysicsWorld : public Scene::System {
 public:
  // The world of `scene`, made on first use.
  static PhysicsWorld& Of(Scene& scene);

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // m/s²; applies to bodies with useGravity.
  Vec3 gravity() const { return gravity_; }
  void SetGravity(const Vec3& g) { gravity_ = g; }

  // Called by the components when they become live and when they stop.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);

  // One step of `seconds` (the fixed delta); see the top of this file.
  void Step(float seconds) override;

  // As Physics:: queries, on this world.
  int OverlapSphere(const Vec3& center, float radius, LayerMask mask, std::span<Collider*> out,
                    QueryTriggers triggers = QueryTriggers::Collide);
  bool CheckSphere(const Vec3& center, float radius, LayerMask mask,
                   QueryTriggers triggers = QueryTriggers::Collide);
  bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit,
               QueryTriggers triggers = QueryTriggers::Collide);

  // For the wheeled vehicle: the Bullet body behind a Rigidbody (none until the
  // first step has built it; rebuilt, so a new pointer, when its shape or mass
  // is edited), and actions stepped inside the simulation.
  btRigidBody* BulletBody(const Rigidbody& body) const;
  btDynamicsWorld& dynamicsWorld();
  void AddAction(btActionInterface& action);
  void RemoveAction(btActionInterface& action);

  int colliderCount() const;
  int bodyCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
