#pragma once
// A wheeled vehicle on Bullet's raycast vehicle: the body is the chassis, four
// wheels hang on suspension rays below it. The stick's vertical value is the
// throttle (backward brakes while rolling forward, then reverses), the
// horizontal value steers the front wheels. Whoever reads the stick hands the
// values over every frame; the vehicle applies them every physics step, and
// the wheel objects follow the simulated wheels.

#include <boost/describe.hpp>
#include <memory>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

namespace engine {

class VehicleController : public Component {
 public:
  float maxSpeed = 12.0f;             // metres per second; no drive beyond it
  float acceleration = 8.0f;          // metres per second² of drive at full throttle
  float brakeDeceleration = 16.0f;    // metres per second² of braking at full stick
  float maxSteerAngle = 30.0f;        // degrees at full lock
  float wheelRadius = 0.4f;           // metres
  float suspensionRestLength = 0.3f;  // metres
  float suspensionStiffness = 30.0f;
  float suspensionDamping = 4.0f;
  float suspensionCompression = 4.0f;
  float frictionSlip = 4.0f;
  // Front left, front right, rear left, rear right; their places at start, in
  // the chassis' space, are the suspension points.
  std::vector<Ref<Transform>> wheels;

  // -1..1, as the stick reports them.
  float horizontalInput = 0.0f;
  float verticalInput = 0.0f;
  void SetJoystickInput(float horizontal, float vertical);

  // Metres per second along the chassis' forward axis.
  float forwardSpeed() const;
  // Wheels whose suspension ray touches ground, after the latest step.
  int wheelsOnGround() const;

  VehicleController();
  ~VehicleController() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDisable() override;

  BOOST_DESCRIBE_CLASS(VehicleController, (),
                       (maxSpeed, acceleration, brakeDeceleration, maxSteerAngle, wheelRadius,
                        suspensionRestLength, suspensionStiffness, suspensionDamping,
                        suspensionCompression, frictionSlip, wheels),
                       (), ())

 private:
  struct Simulation;
  void Build();
  void TearDown();

  Ref<Rigidbody> body_;
  std::vector<Vec3> mounts_;  // wheel points in the chassis' space
  std::unique_ptr<Simulation> sim_;
};

}  // namespace engine
