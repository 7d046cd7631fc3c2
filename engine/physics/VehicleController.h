#pragma once
// A small wheeled vehicle: the stick's vertical value drives its body along its
// facing, the horizontal value steers it. Whoever reads the stick hands the
// values over every frame; the vehicle applies them every physics step.

#include <boost/describe.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

namespace engine {

class VehicleController : public Component {
 public:
  float maxSpeed = 12.0f;     // metres per second at full throttle
  float steerSpeed = 90.0f;   // degrees per second at full lock, scaled by the speed
  float acceleration = 8.0f;  // metres per second², toward the throttle's speed

  // -1..1, as the stick reports them.
  float horizontalInput = 0.0f;
  float verticalInput = 0.0f;
  void SetJoystickInput(float horizontal, float vertical);

  void Start() override;
  void FixedUpdate() override;

  BOOST_DESCRIBE_CLASS(VehicleController, (), (maxSpeed, steerSpeed, acceleration), (), ())

 private:
  Ref<Rigidbody> body_;
};

}  // namespace engine
