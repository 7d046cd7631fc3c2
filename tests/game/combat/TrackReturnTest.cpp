// The race track keeps its car: the barriers hold a car driven at them, and a
// car off the track or overturned is set down at its last checkpoint, facing
// the course, at rest.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleController.h"
#include "engine/vehicle/RaceCheckpointManager.h"
#include "game/combat/TrackReturn.h"
#include "tests/game/GameFixture.h"
#include "tests/game/combat/RaceDriver.h"

namespace {

class TrackReturnTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Open("Race");
    race = Get<engine::RaceCheckpointManager>("Race");
    car = Get<engine::VehicleController>("Buggy");
    keeper = Get<TrackReturn>("Buggy");
    Frames(60);
  }
  // Drives until the checkpoint counted next is `next` (after the start line).
  void DriveUntilNext(int next) {
    for (int i = 0; i < 60 * 60 && !(race->currentLap > 0 && race->nextCheckpoint == next); ++i) {
      racetest::Steer(*race, *car);
      Frames(1);
    }
    ASSERT_EQ(race->nextCheckpoint, next);
    car->SetJoystickInput(0, 0);
  }
  engine::Transform& Car() const { return car->transform(); }
  void Put(const engine::Vec3& at, const engine::Vec3& euler) {
    Car().SetPosition(at);
    Car().SetEulerAngles(euler);
    auto* body = car->GetComponent<engine::Rigidbody>();
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  // Set down on the gate of checkpoint 1 (east side), pointing north along it.
  void ExpectBackAtCheckpointOne() const {
    const engine::Vec3 gate = race->checkpoints[1]->transform().position();
    EXPECT_NEAR(Car().position().x, gate.x, 0.3f);
    EXPECT_NEAR(Car().position().z, gate.z, 0.3f);
    EXPECT_GT(Car().forward().z, 0.95f) << "facing the course";
    EXPECT_GT(Car().up().y, 0.95f) << "on its wheels";
    EXPECT_TRUE(keeper->OnTrack());
  }

  engine::RaceCheckpointManager* race = nullptr;
  engine::VehicleController* car = nullptr;
  TrackReturn* keeper = nullptr;
};

TEST_F(TrackReturnTest, ACarDrivenAtTheOuterBarrierStaysOnTheTrack) {
  DriveUntilNext(1);
  // Full throttle, full right lock on the south straight: into the outer wall.
  float southmost = Car().position().z;
  for (int i = 0; i < 4 * 60; ++i) {
    car->SetJoystickInput(1, 1);
    Frames(1);
    southmost = std::min(southmost, Car().position().z);
  }
  EXPECT_LT(southmost, -22.5f) << "it reached the wall";
  EXPECT_GT(southmost, -24.1f) << "and the wall held it";
  EXPECT_EQ(keeper->returns, 0);
}

TEST_F(TrackReturnTest, ACarThatLeavesTheTrackIsBackAtItsLastCheckpointWithinTwoSeconds) {
  struct Case {
    const char* where;
    engine::Vec3 at;
  };
  const std::vector<Case> cases = {{"the infield", {0, 0.9f, 0}},
                                   {"beyond the barrier", {30, 0.9f, 0}},
                                   {"over the world's edge, falling", {60, 0.9f, 0}}};
  DriveUntilNext(2);  // checkpoint 1 passed
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const int before = keeper->returns;
    Put(c.at, {0, 90, 0});
    Frames(30);
    EXPECT_EQ(keeper->returns, before) << "not at once";
    Frames(90);
    EXPECT_EQ(keeper->returns, before + 1);
    Frames(60);  // settles on its wheels
    ExpectBackAtCheckpointOne();
    EXPECT_EQ(car->wheelsOnGround(), 4);
    EXPECT_LT(glm::length(car->GetComponent<engine::Rigidbody>()->velocity()), 0.5f);
    EXPECT_EQ(race->nextCheckpoint, 2) << "the race goes on where it was";
  }
}

TEST_F(TrackReturnTest, ACarOnItsSideOrRoofForTwoSecondsIsSetBackOnItsWheels) {
  DriveUntilNext(2);
  for (const float roll : {90.0f, 180.0f}) {
    SCOPED_TRACE(roll);
    const int before = keeper->returns;
    Put({20, 0.9f, 8}, {0, 0, roll});  // on the east straight, past checkpoint 1
    Frames(100);
    EXPECT_EQ(keeper->returns, before) << "1.7 s is not yet 2";
    Frames(40);
    EXPECT_EQ(keeper->returns, before + 1);
    Frames(30);
    ExpectBackAtCheckpointOne();
  }
}

TEST_F(TrackReturnTest, BeforeTheStartLineTheCarGoesBackToWhereItStarted) {
  const engine::Vec3 start = Car().position();
  const engine::Vec3 facing = Car().forward();
  Put({0, 0.9f, 0}, {0, 0, 0});
  Frames(120);
  EXPECT_EQ(keeper->returns, 1);
  EXPECT_NEAR(glm::distance(Car().position(), start), 0.0f, 0.1f);
  EXPECT_GT(glm::dot(Car().forward(), facing), 0.99f);
  EXPECT_EQ(race->currentLap, 0);
}

}  // namespace
