#pragma once
// Spins a bought wind turbine: once purchased, every physics step tunes the rotor's
// drag and speed cap and adds torque about its local depth axis.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

class TurbineAction : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rigidbody;
  float angularDrag = 0.0f;
  float maxAngularVelocity = 0.0f;
  float torqueZValue = 0.0f;
  bool isPurchased = false;

  void FixedUpdate() override;
  void Purchased() { isPurchased = true; }

  BOOST_DESCRIBE_CLASS(TurbineAction, (),
                       (rigidbody, angularDrag, maxAngularVelocity, torqueZValue, isPurchased,
                        Purchased),
                       (), ())
};
