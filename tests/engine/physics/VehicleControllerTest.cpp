/*
 * Drives a four-wheeled car over a flat ground box and checks how it settles, accelerates, brakes
 * and steers. SetUp builds the ground, a trigger zone across the road and the car with its wheel
 * transforms. Tests let the car come to rest first, then set the stick and run frames. Speeds and
 * positions are mostly bounded rather than matched exactly, because they come out of the
 * simulation.
 */
#include "engine/physics/VehicleController.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "tests/support/QuietRun.h"

namespace {

class VehicleControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* ground = scene().CreateObject("Ground");
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0 and heights below read
    // as heights above the road.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {400, 1, 400};
    // A checkpoint zone across the road: the wheels must not ride on it.
    engine::GameObject* zone = scene().CreateObject("Zone");
    // The zone fills z 7.5 to 8.5 up to y = 1, right in the path of a car driving along z from the
    // origin.
    zone->transform().SetPosition({0, 0.5f, 8});
    auto* zoneBox = zone->AddComponent<engine::BoxCollider>();
    zoneBox->size = {20, 1, 1};
    zoneBox->isTrigger = true;

    car = scene().CreateObject("Buggy");
    car->transform().SetPosition({0, 1.0f, 0});
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->mass = 200.0f;
    car->AddComponent<engine::BoxCollider>()->size = {1.6f, 0.5f, 3.0f};
    vehicle = car->AddComponent<engine::VehicleController>();
    // Wheels go in as front left, front right, rear left, rear right. The first test relies on
    // index 0 being at negative x and positive z.
    const engine::Vec3 at[4] = {
        {-0.8f, -0.2f, 1.2f}, {0.8f, -0.2f, 1.2f}, {-0.8f, -0.2f, -1.2f}, {0.8f, -0.2f, -1.2f}};
    for (const engine::Vec3& p : at) {
      engine::GameObject* wheel = scene().CreateObject("Wheel", &car->transform());
      wheel->transform().SetLocalPosition(p);
      vehicle->wheels.emplace_back(&wheel->transform());
    }
  }
  engine::Scene& scene() { return runtime.scene(); }
  void Frames(int n) {
    for (int k = 0; k < n; ++k) runtime.Step(1.0 / 60);
  }

  // Declared before the runtime, so it is constructed first and destroyed last.
  engine::RunContext run{testsupport::QuietRun()};
  engine::Runtime runtime;
  engine::GameObject* car = nullptr;
  engine::VehicleController* vehicle = nullptr;
};

TEST_F(VehicleControllerTest, SettlesOnFourWheelsAndAcceleratesUnderThrottle) {
  // 1.5 seconds for the car to drop from y = 1 and stop bouncing before its rest position is
  // recorded.
  Frames(90);
  EXPECT_EQ(vehicle->wheelsOnGround(), 4);
  const engine::Vec3 rest = car->transform().position();
  EXPECT_NEAR(vehicle->forwardSpeed(), 0.0f, 0.05f);
  // The wheels hang below the chassis, at their corners.
  const engine::Vec3 wheel = vehicle->wheels[0]->position();
  EXPECT_LT(wheel.x, rest.x);
  EXPECT_GT(wheel.z, rest.z);
  EXPECT_NEAR(wheel.y, 0.4f, 0.1f);  // the wheel's centre a radius above the ground

  vehicle->SetJoystickInput(0.0f, 1.0f);
  Frames(60);
  const float after1s = vehicle->forwardSpeed();
  EXPECT_GT(after1s, 4.0f);
  Frames(120);
  EXPECT_LE(vehicle->forwardSpeed(), vehicle->maxSpeed + 1.0f);
  // The zone ends at z = 8.5, so 12 units past the rest position means the car has gone all the
  // way through. Wheels that took the trigger for ground would have lifted or stopped it.
  EXPECT_GT(car->transform().position().z, rest.z + 12.0f);  // over the zone, not on it
  EXPECT_NEAR(car->transform().position().x, rest.x, 0.2f);
  EXPECT_EQ(vehicle->wheelsOnGround(), 4);

  // Backward stick brakes to a stop.
  vehicle->SetJoystickInput(0.0f, -1.0f);
  // The stick is held back for 1.5 seconds. Only an upper bound is checked, so slow reversing also
  // passes.
  Frames(90);
  EXPECT_LT(vehicle->forwardSpeed(), 1.0f);
}

TEST_F(VehicleControllerTest, SteersToTheSideOfTheStickOnlyWhileRolling) {
  Frames(90);
  vehicle->SetJoystickInput(1.0f, 0.0f);
  Frames(60);
  EXPECT_NEAR(car->transform().eulerAngles().y, 0.0f, 1.0f);  // standing: no turn
  vehicle->SetJoystickInput(1.0f, 1.0f);
  Frames(120);
  const float heading = car->transform().eulerAngles().y;
  // A left turn fails one of these two bounds, whether its angle is given as negative or as more
  // than 180.
  EXPECT_GT(heading, 20.0f);
  EXPECT_LT(heading, 180.0f);  // turned right (clockwise seen from above)
  EXPECT_GT(car->transform().position().x, 1.0f);
  // 3 becomes 1 and -7 becomes -1: each axis is clamped by itself, not scaled together as a
  // vector.
  vehicle->SetJoystickInput(3, -7);  // held to the stick's range
  EXPECT_EQ(vehicle->horizontalInput, 1.0f);
  EXPECT_EQ(vehicle->verticalInput, -1.0f);
}

}  // namespace
