// The race's camera work as the content ships it: the rig's states switched by
// the race's hooks and the track's zones, the flags turning with the camera,
// the map inset following the buggy and the drag that turns the view.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Application.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/VehicleController.h"
#include "engine/vehicle/RaceCheckpointManager.h"
#include "game/camera/SmoothCamera.h"
#include "game/combat/TrackReturn.h"
#include "game/player/PlayerMovement.h"
#include "game/resources/PurchasableItem.h"
#include "tests/game/GameFixture.h"

namespace {

class RaceCameraTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Open("Race");
    rig = Get<SmoothCamera>("CameraRig");
    race = Get<engine::RaceCheckpointManager>("Race");
    buggy = Get<engine::VehicleController>("Buggy");
    state = Get<PlayerMovement>("Buggy");
    camera = &Find("CameraRig/Pivot/Main Camera")->transform();
    Frames(30);  // settled on its wheels
  }

  // The name of the rig's current state asset.
  std::string Shot() const { return rig->cameraState ? rig->cameraState->name() : "none"; }

  // One frame of a driver who steers for `goal` on the ground.
  void DriveToward(engine::Vec3 goal, float throttle) {
    const engine::Transform& car = buggy->transform();
    const engine::Vec3 to = goal - car.position();
    const float side = glm::dot(glm::normalize(engine::Vec3{to.x, 0, to.z}), car.right());
    buggy->SetJoystickInput(std::clamp(side * 3.0f, -1.0f, 1.0f), throttle);
    Frames(1);
  }
  float Flat(engine::Vec3 a, engine::Vec3 b) const {
    return glm::length(engine::Vec3{a.x - b.x, 0, a.z - b.z});
  }

  SmoothCamera* rig = nullptr;
  engine::RaceCheckpointManager* race = nullptr;
  engine::VehicleController* buggy = nullptr;
  PlayerMovement* state = nullptr;
  engine::Transform* camera = nullptr;
};

// A lap on the road, waypoint by waypoint round the corners: the camera circles
// the buggy on the grid, rides behind it from the start line, drops low for the
// last stretch and circles it again past the finish; the flags keep streaming
// south however the camera turns.
TEST_F(RaceCameraTest, ALapOnTheRoadGoesFromShowcaseToChaseToFinalStretchToFinish) {
  race->totalLaps = 1;
  EXPECT_EQ(Shot(), "RaceShowcase");
  const engine::Vec3 grid = rig->transform().position();
  const float yaw = rig->transform().eulerAngles().y;
  Frames(60);
  EXPECT_LT(glm::distance(rig->transform().position(), grid), 1e-4f) << "circles on the spot";
  EXPECT_NEAR(engine::DeltaAngle(yaw, rig->transform().eulerAngles().y), 14.0f, 0.5f);

  const std::vector<engine::Vec3> road = {{16, 0, -20},  {20, 0, -16},  {20, 0, 16},
                                          {16, 0, 20},   {-16, 0, 20},  {-20, 0, 16},
                                          {-20, 0, -16}, {-16, 0, -20}, {8, 0, -20}};
  std::vector<std::string> shots = {Shot()};
  engine::Transform& cloth = Find("Checkpoints/CP1/Flag/Pennant/Cloth")->transform();
  engine::Transform& flag = Find("Checkpoints/CP1/Flag")->transform();
  size_t next = 0;
  for (int frame = 0; frame < 60 * 40 && next < road.size(); ++frame) {
    DriveToward(road[next], 0.6f);
    if (Flat(buggy->transform().position(), road[next]) < 4.0f) ++next;
    if (shots.back() != Shot()) shots.push_back(Shot());
    const engine::Vec3 streams = cloth.position() - flag.position();
    ASSERT_LT(streams.z, 0.05f) << "frame " << frame << ", heading " << flag.eulerAngles().y;
    // Never tipped over or looking up, whichever shot follows which.
    ASSERT_GT(camera->up().y, 0.5f) << "frame " << frame << " in " << Shot();
    ASSERT_LT(camera->forward().y, 0.01f) << "frame " << frame << " in " << Shot();
    if (Shot() == "RaceChase") {
      // Behind the buggy and above it.
      const engine::Vec3 back = camera->position() - buggy->transform().position();
      EXPECT_LT(glm::dot(back, buggy->transform().forward()), 0.0f) << frame;
      EXPECT_GT(back.y, 3.0f) << frame;
    }
  }
  ASSERT_EQ(next, road.size()) << "the driver did not get round";
  EXPECT_TRUE(race->finished);
  EXPECT_EQ(state->GetPlayerState(), PlayerState::Complete);
  const std::vector<std::string> expected = {"RaceShowcase", "RaceChase", "RaceFinalStretch",
                                             "RaceFinish"};
  EXPECT_EQ(shots, expected);
  // The flags face the camera's way.
  EXPECT_NEAR(engine::DeltaAngle(flag.eulerAngles().y, camera->eulerAngles().y), 0.0f, 5.0f);
}

// Cutting across the infield drops the camera low behind the buggy, turning with
// it, and back on the road it rides higher behind again; the map inset keeps its height over the
// buggy and looks at it throughout.
TEST_F(RaceCameraTest, TheInfieldDropsTheCameraLowAndTheRoadBringsTheChaseBack) {
  // Left on the grass long enough to watch the camera, not set back on the road.
  Get<TrackReturn>("Buggy")->offTrackSeconds = 1e6f;
  engine::Transform& map = Find("MapCamera")->transform();
  const engine::Vec3 mapOffset = map.position() - buggy->transform().position();
  int frame = 0;
  for (; frame < 600 && state->GetPlayerState() != PlayerState::Running; ++frame)
    DriveToward({6, 0, -20}, 0.6f);
  ASSERT_EQ(Shot(), "RaceChase");
  for (; frame < 1200 && Shot() != "RaceOffRoad"; ++frame) DriveToward({8, 0, 0}, 0.5f);
  ASSERT_EQ(state->GetPlayerState(), PlayerState::Fail);
  ASSERT_EQ(Shot(), "RaceOffRoad");
  Frames(90);
  const engine::Transform& car = buggy->transform();
  EXPECT_LT(camera->position().y - car.position().y, 3.5f) << "low over the grass";
  EXPECT_GT(glm::dot(camera->forward(), car.forward()), 0.95f) << "looking where it drives";
  for (; frame < 2400 && Shot() == "RaceOffRoad"; ++frame) DriveToward({20, 0, 8}, 0.5f);
  EXPECT_EQ(state->GetPlayerState(), PlayerState::Running);
  EXPECT_EQ(Shot(), "RaceChase");

  const engine::Vec3 lag = map.position() - buggy->transform().position() - mapOffset;
  EXPECT_LT(glm::length(lag), 4.0f);
  const engine::Vec3 look = glm::normalize(buggy->transform().position() - map.position());
  EXPECT_GT(glm::dot(map.forward(), look), 0.999f);
}

// On a phone a sideways drag high on the screen spins the showcase round the
// buggy; the same drag low down, where the stick lives, turns nothing.
TEST_F(RaceCameraTest, ADragAboveTheStickTurnsTheViewAndOneOnTheStickDoesNot) {
  const engine::Platform platform = engine::Application::platform();
  engine::Application::SetPlatform(engine::Platform::Android);
  // The yaw gained by the rig over a drag of 30 frames at height y.
  auto turned = [&](float y) {
    const float before = rig->transform().eulerAngles().y;
    engine::InputFeed::TouchDown(0, {300, y});
    Frames(1);
    for (int i = 1; i <= 30; ++i) {
      engine::InputFeed::TouchMove(0, {300.0f + 10.0f * i, y});
      Frames(1);
    }
    engine::InputFeed::TouchUp(0);
    Frames(1);
    return engine::DeltaAngle(before, rig->transform().eulerAngles().y);
  };
  const float spin = 14.0f * 32 / 60;  // the showcase's own turn over those frames
  const float high = turned(1200);
  const float low = turned(200);
  engine::Application::SetPlatform(platform);
  // 10 px a frame at 10 degrees per px per second: 100/60 degrees a frame, to the left.
  EXPECT_NEAR(high, spin - 30 * 100.0f / 60, 1.0f);
  EXPECT_NEAR(low, spin, 0.5f);
  EXPECT_EQ(state->GetPlayerState(), PlayerState::MainMenu);
}

}  // namespace

namespace {

class GarageToRaceTest : public gametest::GameFixture {};

// The way a player gets to the race: across the garage floor (whose zone sets the
// island player's state) onto the race pad. The island's zones going away with
// their scene set no state the race's rig would take.
TEST_F(GarageToRaceTest, FromTheGarageFloorTheRaceOpensOnItsShowcase) {
  Launch();
  Get<PurchasableItem>("Garage/Pad")->OnPurchased();  // the zone opens on purchase
  Frames(200);
  engine::GameObject* player = Find("Player");
  player->transform().SetPosition({-6, 0.02f, -20});
  Frames(5);
  ASSERT_EQ(player->GetComponent<PlayerMovement>()->GetPlayerState(), PlayerState::FinalMomentum);
  player->transform().SetPosition({1, 0.02f, -23});  // the race pad
  Frames(5);
  ASSERT_TRUE(Exists("Race")) << "the pad loads the race";
  Frames(60);
  auto* rig = Get<SmoothCamera>("CameraRig");
  ASSERT_NE(rig->cameraState, nullptr);
  EXPECT_EQ(rig->cameraState->name(), "RaceShowcase");
  EXPECT_EQ(Get<PlayerMovement>("Buggy")->GetPlayerState(), PlayerState::MainMenu);
}

}  // namespace
