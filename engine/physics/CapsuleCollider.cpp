/*
 * Copies the capsule's fields, axis included, into the shape record for the physics world, leaving
 * limits on height and scale to the shape builder.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  s.isTrigger = isTrigger;
  return s;
}

}  // namespace engine
