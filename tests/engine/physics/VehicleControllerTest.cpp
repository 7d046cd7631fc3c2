#include "engine/physics/VehicleController.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

struct Buggy {
  Runtime runtime;
  GameObject* car = runtime.scene().CreateObject("Buggy");
  Rigidbody* body = car->AddComponent<Rigidbody>();
  VehicleController* vehicle = car->AddComponent<VehicleController>();
  Buggy() { body->useGravity = false; }
  void Seconds(float s) { runtime.Run(static_cast<int>(s * 50), 0.02); }
};

TEST(VehicleControllerTest, ThrottleDrivesAlongTheFacingUpToTheTopSpeed) {
  Buggy b;
  b.vehicle->SetJoystickInput(0, 1);
  b.Seconds(0.5f);  // 8 m/s² for half a second
  EXPECT_NEAR(b.body->velocity().z, 4.0f, 0.1f);
  b.Seconds(3);
  EXPECT_NEAR(b.body->velocity().z, 12.0f, 1e-3f);
  EXPECT_GT(b.car->transform().position().z, 10.0f);
  b.vehicle->SetJoystickInput(0, 0);
  b.Seconds(3);
  EXPECT_NEAR(glm::length(b.body->velocity()), 0.0f, 1e-3f);
}

TEST(VehicleControllerTest, SteersOnlyWhileRollingAndTheOtherWayBackingUp) {
  Buggy b;
  b.vehicle->SetJoystickInput(1, 0);  // full lock, standing still
  b.Seconds(1);
  EXPECT_NEAR(b.car->transform().eulerAngles().y, 0.0f, 1e-3f);
  b.vehicle->SetJoystickInput(1, 1);
  b.Seconds(2);
  const float forwardYaw = DeltaAngle(0.0f, b.car->transform().eulerAngles().y);
  EXPECT_GT(forwardYaw, 10.0f);

  Buggy r;
  r.vehicle->SetJoystickInput(1, -1);
  r.Seconds(2);
  EXPECT_LT(DeltaAngle(0.0f, r.car->transform().eulerAngles().y), -10.0f);
  r.vehicle->SetJoystickInput(3, -7);  // held to the stick's range
  EXPECT_EQ(r.vehicle->horizontalInput, 1.0f);
  EXPECT_EQ(r.vehicle->verticalInput, -1.0f);
}

}  // namespace
