// Laps on the race track pay coins by their time, and the coins reach the
// island's counter once, whether the player drives back or the game is killed
// in the race.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/physics/VehicleController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/RaceCheckpointManager.h"
#include "game/core/IntVariable.h"
#include "game/save/RaceWinnings.h"
#include "tests/game/GameFixture.h"
#include "tests/game/combat/RaceDriver.h"

namespace {

using RaceWinningsTest = gametest::GameFixture;

// The prize falls as the lap gets slower: 20 coins times 20 s makes 400, divided by the lap's
// seconds. 30 s gives 13.33, rounded to 13; 5 s gives 80, cut to 60; 1000 s gives 0.4, raised to
// 5. Zero, negative, NaN and infinite times must land on the lower limit, so a zero time does not
// count as the fastest lap.
TEST(RaceWinningsPrize, FollowsTheLapTimeWithinItsLimits) {
  RaceWinnings winnings;  // 20 coins at 20 s, between 5 and 60
  const struct {
    float seconds;
    int32_t coins;
  } cases[] = {
      {20.0f, 20},
      {10.0f, 40},
      {40.0f, 10},
      {30.0f, 13},  // rounded
      {5.0f, 60},
      {1000.0f, 5},
      {0.0f, 5},
      {-3.0f, 5},
      {std::numeric_limits<float>::quiet_NaN(), 5},
      {std::numeric_limits<float>::infinity(), 5},
  };
  for (const auto& c : cases) EXPECT_EQ(winnings.PrizeFor(c.seconds), c.coins) << c.seconds << " s";
}

class RaceWinningsDrive : public RaceWinningsTest {
 protected:
  // Drives the first lap of a fresh race; returns its prize.
  int32_t DriveALap() {
    Open("Race");
    auto* race = Get<engine::RaceCheckpointManager>("Race");
    auto* buggy = Get<engine::VehicleController>("Buggy");
    Frames(1);
    EXPECT_FALSE(Find("Canvas/Prize")->activeSelf()) << "no prize before a lap";
    // The limit of 3600 frames ends the loop even if the buggy gets stuck; the lap count checked
    // below then fails the test.
    for (int frame = 0; race->lapsCompleted < 1 && frame < 60 * 60; ++frame) {
      racetest::Steer(*race, *buggy);
      Frames(1);
    }
    EXPECT_EQ(race->lapsCompleted, 1);
    // at() throws when no lap time was recorded, where an index would read past an empty list.
    const int32_t prize = Get<RaceWinnings>("Race")->PrizeFor(race->lapTimes.at(0));
    EXPECT_GT(prize, 0);
    EXPECT_TRUE(Find("Canvas/Prize")->activeSelf());
    EXPECT_EQ(Get<engine::Text>("Canvas/Prize")->text, "+" + std::to_string(prize));
    return prize;
  }
  int32_t Coins() { return Asset<IntVariable>("Res_Coins")->Value(); }
};

TEST_F(RaceWinningsDrive, DrivingBackPaysTheLapIntoTheCoinsOnce) {
  const int32_t prize = DriveALap();
  Get<engine::Button>("Canvas/Back")->onClick.Invoke();
  Frames(3);
  // Ends the test here if the scene did not change, because the next checks read the island's own
  // objects.
  ASSERT_TRUE(Exists("Wall/Spawner")) << "back on the island";
  EXPECT_EQ(Coins(), prize);
  EXPECT_EQ(Get<RaceWinnings>("IslandSave")->pending, 0);
  Restart();
  Open();
  Frames(3);
  EXPECT_EQ(Coins(), prize) << "paid once, not again at the next launch";
}

TEST_F(RaceWinningsDrive, APrizeWonBeforeTheGameIsKilledIsPaidAtTheNextLaunch) {
  const int32_t prize = DriveALap();
  KillAndRestart();
  Open();
  Frames(3);
  EXPECT_EQ(Coins(), prize);
  // A second kill tells a saved payment from a repeated one: a prize still stored as unpaid would
  // make the coins twice the prize.
  KillAndRestart();
  Open();
  Frames(3);
  EXPECT_EQ(Coins(), prize) << "the payment was saved with the coins";
}

}  // namespace
