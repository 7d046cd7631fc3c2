#pragma once
// One Bullet collision object of a PhysicsWorld: either one collider of its own
// (static, or a trigger, possibly moving with a body) or a Rigidbody with its
// solid colliders as the children of a compound shape.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class PhysicsWorld;

struct PhysicsEntry {
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;
  std::vector<Collider*> parts;  // body: compound children, by child index
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btCollisionObject> object;
  size_t slot = 0;
  bool dirty = true;  // rebuilt at the next sync
  // Built or moved since the latest step; a static entry that was not keeps its
  // box and, against another such entry, its overlap.
  bool moved = true;
  // Pose and scale of the Transform as last pushed or written back.
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};
  // Body state as built.
  float mass = 0.0f;
  bool kinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  Vec3 inertia{0.0f};
  Vec3 stepVelocity{0.0f};  // velocity before the latest step

  bool trigger() const { return collider && collider->placedTrigger_; }
  // A collider of its own that no body carries: only code moves it.
  bool still() const { return collider && !collider->owner_; }
  btRigidBody* rigid() const { return static_cast<btRigidBody*>(object.get()); }
  // The collider that a contact on child `index` of this entry's shape belongs to.
  Collider* Part(int index) const {
    if (collider) return collider;
    if (parts.empty()) return nullptr;
    return parts[index >= 0 && static_cast<size_t>(index) < parts.size()
                     ? static_cast<size_t>(index)
                     : 0];
  }
  Rigidbody* owner() const { return body ? body : collider->owner_; }
  // Velocity of a collider's body before the latest step; zero when static.
  static Vec3 StepVelocity(const Collider& c) {
    const Rigidbody* rb = c.owner_;
    return rb && rb->entry_ ? rb->entry_->stepVelocity : Vec3(0.0f);
  }
  // The nearest registered body on the collider's object or a parent.
  static Rigidbody* ResolveOwner(const Collider& c, const PhysicsWorld* world);
  // The entry behind a Bullet object (none for a query's probe).
  static PhysicsEntry* Of(const btCollisionObject* o) {
    return static_cast<PhysicsEntry*>(o->getUserPointer());
  }
};

}  // namespace engine
