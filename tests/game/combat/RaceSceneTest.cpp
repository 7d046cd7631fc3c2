#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/VehicleController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/RaceCheckpointManager.h"
#include "tests/game/GameFixture.h"

namespace {

using RaceSceneTest = gametest::GameFixture;

// A driver script: full throttle, steering toward the next checkpoint.
TEST_F(RaceSceneTest, AScriptedBuggyDrivesALapThroughEveryCheckpointInOrder) {
  Open("Race");
  auto* race = Get<engine::RaceCheckpointManager>("Race");
  auto* buggy = Get<engine::VehicleController>("Buggy");
  Frames(60);
  EXPECT_EQ(buggy->wheelsOnGround(), 4);
  int frames = 0;
  int passed = 0;
  int lastNext = race->nextCheckpoint;
  while (race->lapsCompleted < 1 && frames < 60 * 60) {
    // Aim past the checkpoint ahead while approaching the start line, so the
    // line itself is crossed on the road.
    const size_t next = static_cast<size_t>(race->nextCheckpoint);
    const engine::Vec3 goal = race->checkpoints[next]->transform().position();
    const engine::Transform& car = buggy->transform();
    const engine::Vec3 to = goal - car.position();
    const float side = glm::dot(glm::normalize(engine::Vec3{to.x, 0, to.z}), car.right());
    buggy->SetJoystickInput(std::clamp(side * 3.0f, -1.0f, 1.0f), 0.8f);
    Frames(1);
    ++frames;
    if (race->nextCheckpoint != lastNext) {
      ++passed;
      lastNext = race->nextCheckpoint;
    }
  }
  EXPECT_EQ(race->lapsCompleted, 1);
  EXPECT_EQ(passed, 5);  // the start line, three checkpoints, the line again
  EXPECT_EQ(race->currentLap, 2);
  EXPECT_EQ(Get<engine::Text>("Canvas/Lap")->text, "Lap 2/3");
  ASSERT_EQ(race->lapTimes.size(), 1u);
  EXPECT_GT(race->lapTimes[0], 5.0f);
  EXPECT_EQ(Get<engine::Text>("Canvas/Time")->text,
            engine::RaceCheckpointManager::FormatTime(race->raceTime));
}

TEST_F(RaceSceneTest, TheBackButtonReturnsToTheIsland) {
  Open("Race");
  Frames(2);
  Get<engine::Button>("Canvas/Back")->onClick.Invoke();
  Frames(2);
  EXPECT_TRUE(Exists("Wall/Spawner"));
  EXPECT_FALSE(Exists("Race"));
}

}  // namespace
