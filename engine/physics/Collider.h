#pragma once
// Base of the collider shapes. A collider joins its scene's physics world while it
// is live (enabled on an active object) and leaves it when disabled or destroyed.
// It belongs to the nearest live Rigidbody on its own object or a parent (the
// body's compound shape); without one it is static, and moving its object by code
// moves it in the world before the next step. It collides and is queried on its
// object's layer.

#include <cstddef>

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct PhysicsEntry;

enum class CapsuleDirection { X, Y, Z };
BOOST_DESCRIBE_ENUM(CapsuleDirection, X, Y, Z)

// What the world builds a Bullet shape from; compared each step so that edits to
// the fields take effect at the next step.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vec3 center{0.0f};
  Vec3 size{1.0f};      // box: full edge lengths
  float radius = 0.5f;  // sphere, capsule
  float height = 2.0f;  // capsule: end to end, caps included
  CapsuleDirection direction = CapsuleDirection::Y;
  bool isTrigger = false;

  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

class Collider : public Component {
 public:
  // A trigger reports overlaps (OnTrigger*) and pushes nothing.
  bool isTrigger = false;
  // Offset of the shape from the object's origin, in the object's local space.
  Vec3 center{0.0f};

  // The body this collider moves with, or nullptr when static. Resolved when the
  // collider or the body becomes live.
  Rigidbody* attachedRigidbody() const { return owner_; }
  // The shape as the world builds it, in the object's local units (before scale).
  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  BOOST_DESCRIBE_CLASS(Collider, (), (isTrigger, center), (), ())

 private:
  friend class PhysicsWorld;
  friend struct PhysicsEntry;
  Rigidbody* owner_ = nullptr;
  PhysicsWorld* world_ = nullptr;  // set while registered
  PhysicsEntry* entry_ = nullptr;  // the world entry holding this collider's shape
  ColliderShape built_{};          // what the world last built
  size_t slot_ = 0;                // index in the world's collider list
  bool placedTrigger_ = false;     // isTrigger when it was placed (own entry or body part)
};

}  // namespace engine
