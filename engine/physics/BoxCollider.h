#pragma once
// A box of `size` (full edge lengths, local units) around `center`.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec3 size{1.0f};

  ColliderShape shape() const override;

  BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (size), (), ())
};

}  // namespace engine
