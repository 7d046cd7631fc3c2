/*
 * Drives a lap race by reporting checkpoint entries straight to the manager, with no car moving
 * through colliders. Checkpoint 0 is both start and finish line: its first entry starts the race,
 * and later ones count a lap only after the other checkpoints were passed in order. Race time
 * advances only when a test steps the runtime, so laps can take an exact time or none at all. The
 * checks read the manager's counters, its texts and the order of its hooks.
 */
#include "engine/vehicle/RaceCheckpointManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/QuietRun.h"

namespace {

class RaceCheckpointManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    car = scene().CreateObject("Car");
    // The collider sits on a child of the car while the racer is the car itself, so an entry must
    // count for colliders below the racer too.
    body = scene().CreateObject("Body", &car->transform())->AddComponent<engine::SphereCollider>();
    other = scene().CreateObject("Other")->AddComponent<engine::SphereCollider>();
    manager = scene().CreateObject("Race")->AddComponent<engine::RaceCheckpointManager>();
    manager->racer = car;
    manager->totalLaps = 2;
    manager->lapText = scene().CreateObject("Lap")->AddComponent<engine::Text>();
    manager->timeText = scene().CreateObject("Time")->AddComponent<engine::Text>();
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* cp = scene().CreateObject("CP" + std::to_string(k));
      reporters[k] = cp->AddComponent<engine::Text>();  // any component reports
      manager->checkpoints.emplace_back(cp);
    }
    // One frame lets the manager start up and write its first lap text before a test looks at it.
    runtime.Step(1.0 / 60);
  }
  engine::Scene& scene() { return runtime.scene(); }
  // Stands in for a trigger. The manager must work out which checkpoint was entered from the
  // reporting component, which sits on the object in its list.
  void Pass(int k, engine::Collider& who) { manager->CheckPointEntered(*reporters[k], who); }

  // Declared before the runtime, so it is built first and still exists while the runtime is
  // destroyed.
  engine::RunContext run{testsupport::QuietRun()};
  engine::Runtime runtime;
  engine::GameObject* car = nullptr;
  engine::SphereCollider* body = nullptr;
  engine::SphereCollider* other = nullptr;
  engine::RaceCheckpointManager* manager = nullptr;
  engine::Component* reporters[3] = {};
};

TEST_F(RaceCheckpointManagerTest, CountsCheckpointsInOrderAndLapsAtTheLine) {
  // The text already shows lap 1 while currentLap stays 0 until the line is crossed.
  EXPECT_EQ(manager->lapText->text, "Lap 1/2");
  Pass(1, *body);  // before the start line: nothing
  EXPECT_EQ(manager->currentLap, 0);
  Pass(0, *body);
  EXPECT_EQ(manager->currentLap, 1);
  EXPECT_EQ(manager->nextCheckpoint, 1);
  // 60 steps of 1/60 s make the first lap last one second, which lapTimes and the time text must
  // show below.
  for (int k = 0; k < 60; ++k) runtime.Step(1.0 / 60);
  Pass(2, *body);   // out of order: ignored
  Pass(0, *body);   // the line before the others: no lap
  Pass(1, *other);  // not the racer
  EXPECT_EQ(manager->nextCheckpoint, 1);
  Pass(1, *body);
  Pass(2, *body);
  // Next checkpoint has gone 1, 2 and back to 0, so this time the line closes the lap and opens
  // the second.
  Pass(0, *body);
  EXPECT_EQ(manager->lapsCompleted, 1);
  EXPECT_EQ(manager->currentLap, 2);
  ASSERT_EQ(manager->lapTimes.size(), 1u);
  EXPECT_NEAR(manager->lapTimes[0], 1.0f, 1e-3);
  EXPECT_EQ(manager->lapText->text, "Lap 2/2");
  EXPECT_EQ(manager->timeText->text, "0:01.00");
  Pass(1, *body);
  Pass(2, *body);
  Pass(0, *body);
  EXPECT_TRUE(manager->finished);
  EXPECT_EQ(manager->lapsCompleted, 2);
  EXPECT_EQ(manager->lapText->text, "Finished!");
  // Take the time after the finishing entry, then step once more: a clock still running would
  // differ by 1/60 s.
  const float time = manager->raceTime;
  runtime.Step(1.0 / 60);
  EXPECT_EQ(manager->raceTime, time);  // the clock stops at the finish
}

// The hooks a designer wires to the race's moments: each fires once at its moment,
// and a listener already sees the new lap and checkpoint.
TEST_F(RaceCheckpointManagerTest, TheStartEveryLapAndTheFinishFireTheirHooks) {
  std::string events;
  manager->onRaceStarted.AddListener([&] {
    // Written as lap then checkpoint, so "11" means lap 1 is under way and checkpoint 1 is next.
    // Old values would read "00".
    events += "start(" + std::to_string(manager->currentLap) +
              std::to_string(manager->nextCheckpoint) + ") ";
  });
  manager->onLapCompleted.AddListener([&] { events += "lap "; });
  manager->onRaceFinished.AddListener([&] { events += "finish "; });
  Pass(0, *body);
  Pass(0, *body);  // the line again before the others: nothing
  for (int lap = 0; lap < 2; ++lap) {
    Pass(1, *body);
    Pass(2, *body);
    Pass(0, *body);
  }
  Pass(1, *body);  // after the finish: nothing
  Pass(0, *body);
  // The last lap fires its own hook before the finish, so two laps give two "lap" entries.
  EXPECT_EQ(events, "start(11) lap lap finish ");
}

TEST_F(RaceCheckpointManagerTest, FormatsMinutesSecondsAndHundredths) {
  // 65.25 s is 1 minute and 5.25 s, with the seconds padded to two digits. A negative time shows
  // as zero.
  EXPECT_EQ(engine::RaceCheckpointManager::FormatTime(65.25f), "1:05.25");
  EXPECT_EQ(engine::RaceCheckpointManager::FormatTime(0.0f), "0:00.00");
  EXPECT_EQ(engine::RaceCheckpointManager::FormatTime(-3.0f), "0:00.00");
}

}  // namespace
