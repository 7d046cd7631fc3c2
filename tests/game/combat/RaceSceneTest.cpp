/*
 * Opens the real race scene and plays it from outside: one test steers the buggy around a full lap
 * and compares the race's counters with the on-screen texts, the other presses the back button and
 * looks for objects of the island scene. Steering is given again before each frame, because it
 * depends on where the car is now.
 */
#include <gtest/gtest.h>

#include "engine/physics/VehicleController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/RaceCheckpointManager.h"
#include "game/combat/TrackReturn.h"
#include "tests/game/GameFixture.h"
#include "tests/game/combat/RaceDriver.h"

namespace {

using RaceSceneTest = gametest::GameFixture;

TEST_F(RaceSceneTest, AScriptedBuggyDrivesALapThroughEveryCheckpointInOrder) {
  Open("Race");
  auto* race = Get<engine::RaceCheckpointManager>("Race");
  auto* buggy = Get<engine::VehicleController>("Buggy");
  Frames(60);
  EXPECT_EQ(buggy->wheelsOnGround(), 4);
  int frames = 0;
  int passed = 0;
  int lastNext = race->nextCheckpoint;
  // The limit of 3600 frames, one minute of play, ends the loop when the car gets stuck, and the
  // lap check below then fails.
  while (race->lapsCompleted < 1 && frames < 60 * 60) {
    racetest::Steer(*race, *buggy);
    Frames(1);
    ++frames;
    // Progress is seen by comparing nextCheckpoint after each single frame, so passing a gate
    // counts once.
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
  EXPECT_EQ(Get<TrackReturn>("Buggy")->returns, 0) << "a clean lap is never taken back";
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
