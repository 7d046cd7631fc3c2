// Autoplay on the race track, where the garage's pad takes the player: it drives
// the laps and goes back to the island, rather than standing there for good.

#include <gtest/gtest.h>

#include "engine/vehicle/RaceCheckpointManager.h"
#include "game/core/IntVariable.h"
#include "game/goals/Autoplay.h"
#include "tests/game/GameFixture.h"

namespace {

using AutoplayRaceTest = gametest::GameFixture;

TEST_F(AutoplayRaceTest, DrivesTheRaceToItsEndThenReturnsToTheIsland) {
  Open("Race");
  const auto* race = Get<engine::RaceCheckpointManager>("Race");
  const int32_t laps = race->totalLaps;
  Autoplay autoplay;
  int frame = 0;
  for (; frame < 3 * 60 * 60 && !Exists("Wall/Spawner"); ++frame) {
    autoplay.Apply(runtime->scene(), static_cast<float>(gametest::kFrame));
    Frames(1);
    if (Exists("Race")) {
      ASSERT_LE(race->lapsCompleted, laps);
    }
  }
  ASSERT_TRUE(Exists("Wall/Spawner")) << "still on the track after " << frame << " frames";
  Frames(2);
  EXPECT_GE(Asset<IntVariable>("Res_Coins")->Value(), 3 * 2) << "every lap paid at least its least";
}

}  // namespace
