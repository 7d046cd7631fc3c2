/*
 * Describes the sphere as a ColliderShape in local units, with no scale applied.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  s.isTrigger = isTrigger;
  return s;
}

}  // namespace engine
