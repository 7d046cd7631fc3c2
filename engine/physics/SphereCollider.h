#pragma once
// A sphere of `radius` (local units; scaled by the largest axis of the object's
// scale) around `center`.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  ColliderShape shape() const override;

  BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (radius), (), ())
};

}  // namespace engine
