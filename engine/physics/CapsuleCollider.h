#pragma once
// A capsule along one local axis: `height` end to end (caps included, never less
// than 2 × radius), `radius` of its caps. The axis scale stretches the height, the
// larger of the other two the radius.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  CapsuleDirection direction = CapsuleDirection::Y;

  ColliderShape shape() const override;

  BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (radius, height, direction), (), ())
};

}  // namespace engine
