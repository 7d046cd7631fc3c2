#include "game/economy/Drone.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/resources/PurchasableItem.h"
#include "tests/game/GameFixture.h"

namespace {

class DroneTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Open();
    Get<PurchasableItem>("Hill/TurbinePlot")->OnPurchased();  // the zone opens on purchase
    drone = Get<Drone>("Hill/DronePad/Drone");
    ASSERT_NE(drone, nullptr);
    pointA = drone->pointA->position();
    pointB = drone->pointB->position();
  }
  bool Shown() const { return drone->droneMesh->activeSelf(); }
  engine::Vec3 At() const { return drone->transform().position(); }

  Drone* drone = nullptr;
  engine::Vec3 pointA{}, pointB{};
};

TEST_F(DroneTest, WaitsTwentyFiveHundredFramesThenFliesFiveHundredAndOne) {
  Frames(2499);
  EXPECT_FALSE(drone->move);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(At(), pointA);

  Frames(1);
  EXPECT_TRUE(drone->move);
  EXPECT_TRUE(Shown());

  // It reaches pointB well within its flight and stays there.
  Frames(300);
  EXPECT_EQ(At(), pointB);
  Frames(200);
  EXPECT_TRUE(drone->move);
  EXPECT_EQ(At(), pointB);

  Frames(1);  // the 501st frame of flight
  EXPECT_FALSE(drone->move);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(At(), pointA);
}

TEST_F(DroneTest, CollectingInFlightRestartsTheWaitFromPointA) {
  Frames(2500 + 100);
  ASSERT_TRUE(drone->move);
  const engine::Vec3 inFlight = At();
  EXPECT_NE(inFlight, pointA);
  const int before = CountNamed("Explosion");

  drone->Collect();
  EXPECT_FALSE(drone->move);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(At(), pointA);
  EXPECT_FLOAT_EQ(drone->rewardTime, 0.0f);
  EXPECT_EQ(CountNamed("Explosion"), before + 1);  // clones keep the template's name
  Frames(120);  // the explosion's particles have died out: the object goes with them
  EXPECT_EQ(CountNamed("Explosion"), before);

  Frames(2499 - 120);
  EXPECT_FALSE(drone->move);
  EXPECT_EQ(At(), pointA);
  Frames(1);
  EXPECT_TRUE(drone->move);
  Frames(5);
  EXPECT_NE(At(), pointA);
}

// Crossing the pad while the drone waits collects nothing: the wait goes on and
// nothing explodes at the start point.
TEST_F(DroneTest, CrossingThePadWithoutADroneDoesNothing) {
  Frames(1000);
  const float waited = drone->rewardTime;
  const int before = CountNamed("Explosion");
  Find("Player")->transform().SetPosition(Find("Hill/DronePad")->transform().position());
  Frames(5);
  EXPECT_NEAR(drone->rewardTime, waited + 0.05f, 1e-4f);
  EXPECT_EQ(CountNamed("Explosion"), before);
  EXPECT_EQ(At(), pointA);
  Frames(2500 - 1005);
  EXPECT_TRUE(drone->move) << "the wait was not restarted";
}

// The lighthouse halves the wait, and its saved purchase keeps it halved.
TEST_F(DroneTest, AfterTheLighthouseItWaitsHalfAsLongAlsoAfterARestart) {
  Frames(1);
  Get<PurchasableItem>("Lighthouse/Pad")->OnPurchased();
  Frames(1249);  // with the frame before, 2,499 of the 2,500 steps of the wait
  EXPECT_FALSE(drone->move);
  Frames(1);
  EXPECT_TRUE(drone->move);
  // The flight itself keeps its length.
  Frames(501);
  EXPECT_FALSE(drone->move);

  Restart();
  Open();
  drone = Get<Drone>("Hill/DronePad/Drone");
  Frames(1249);
  EXPECT_FALSE(drone->move);
  Frames(1);
  EXPECT_TRUE(drone->move);
}

}  // namespace
