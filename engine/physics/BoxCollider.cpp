/*
 * Copies the collider's fields into the shape record from which the physics world builds.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center;
  s.size = size;
  s.isTrigger = isTrigger;
  return s;
}

}  // namespace engine
