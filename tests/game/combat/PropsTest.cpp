/*
 * Checks three independent props by stepping frames: a trap that shuttles between two points, a
 * delayed removal, and a station that hands out cans while a player stands at it. Each object is
 * built in code with round speeds and rates, so the expected state follows from the frame count at
 * 60 frames a second.
 */
#include <gtest/gtest.h>

#include "engine/ui/ProgressRing.h"
#include "game/combat/Destroy.h"
#include "game/combat/TrapMove.h"
#include "game/combat/VehicleManager.h"
#include "game/resources/ObjectTrigger.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using PropsTest = combattest::CombatFixture;

TEST_F(PropsTest, TheTrapTurnsAtEachEndAndShuttlesBack) {
  engine::GameObject* a = Make("A", {0, 0, 0});
  engine::GameObject* b = Make("B", {6, 0, 0});
  engine::GameObject* log = Make("Log", {0, 0, 0});
  auto* trap = log->AddComponent<TrapMove>();
  trap->pointA = a;
  trap->pointB = b;
  trap->moveThisObject = true;
  trap->moveSpeed = 3.0f;  // 2 seconds a run
  Frames(1);
  // Standing on its start point counts as an end: it turns at once and heads back from B.
  EXPECT_TRUE(trap->reverseMove);
  EXPECT_NEAR(log->transform().eulerAngles().y, 345.0f, 1e-3);  // -15
  EXPECT_FLOAT_EQ(trap->journeyLength, 6.0f);
  Frames(60);
  // Half of the 120-frame run is over, so the log is near 6 / 2 = 3. The tolerance of 0.06 is just
  // above the 3 / 60 = 0.05 it moves in one frame.
  EXPECT_NEAR(log->transform().position().x, 3.0f, 0.06f);  // on the way from B to A
  Frames(60);
  EXPECT_FALSE(trap->reverseMove);  // reached A on the frame the fraction hit 1
  EXPECT_EQ(log->transform().position(), a->transform().position());
  // The two headings, 345 and 165, are half a turn apart.
  EXPECT_NEAR(log->transform().eulerAngles().y, 165.0f, 1e-3);
  Frames(120);
  EXPECT_TRUE(trap->reverseMove);
  EXPECT_EQ(log->transform().position(), b->transform().position());
}

TEST_F(PropsTest, OfTwoRemovalRequestsTheEarlierWins) {
  engine::GameObject* o = Make("Thing");
  auto* d = o->AddComponent<Destroy>();
  Frames(1);
  d->DestroyObj(2.0f);
  d->DestroyObj(0.5f);
  // Half a second is 30 frames, so the object outlasts 29 and goes on the next, without waiting
  // for the 120 frames of the first request.
  Frames(29);
  EXPECT_NE(scene().Find("Thing"), nullptr);
  Frames(1);
  EXPECT_EQ(scene().Find("Thing"), nullptr);
}

class StationTest : public combattest::CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    player = Make("Player", {3, 0, 3});
    engine::GameObject* o = Make("Station");
    trigger = o->AddComponent<ObjectTrigger>();
    ring = Make("Ring")->AddComponent<engine::ProgressRing>();
    station = o->AddComponent<VehicleManager>();
    station->GasolinePrefab = Template("Can");
    // The countdown runs from 1 to 0 in steps of 0.25 a frame, which puts four frames between two
    // cans.
    station->decreaseAmount = 0.25f;
    station->hb = ring;
    // The components get their first frame here, before a test sets its own gasolineAmount.
    Frames(1);
    trigger->triggeredObject = player;
  }
  // Cans handed out become children of the station, even though they appear at the player's
  // position.
  int Cans() const { return static_cast<int>(station->transform().childCount()); }

  engine::GameObject* player = nullptr;
  ObjectTrigger* trigger = nullptr;
  engine::ProgressRing* ring = nullptr;
  VehicleManager* station = nullptr;
};

TEST_F(StationTest, GivesOnTheFirstFrameThenEveryFourthAndPausesOutside) {
  EXPECT_GE(station->gasolineCapacity, 2);
  EXPECT_LE(station->gasolineCapacity, 9);
  station->gasolineAmount = 9;
  station->TriggerEnter();
  EXPECT_EQ(station->CurrentPlayer.get(), player);
  Frames(1);
  EXPECT_EQ(Cans(), 1);
  EXPECT_EQ(station->transform().GetChild(0)->position(), player->transform().position());
  Frames(3);
  EXPECT_EQ(Cans(), 1);
  Frames(1);
  EXPECT_EQ(Cans(), 2);
  Frames(2);  // half way to the next
  station->TriggerExit();
  Frames(20);
  EXPECT_EQ(Cans(), 2);
  // Cans came on frames 1 and 5, and frames 6 and 7 took the countdown from 1 to 0.5. Leaving
  // holds it there, so two frames after the return are enough for the third can.
  EXPECT_FLOAT_EQ(ring->fraction(), 0.5f);  // the paused countdown
  station->TriggerEnter();
  Frames(2);
  EXPECT_EQ(Cans(), 3);
}

TEST_F(StationTest, AnEmptiedStationGivesNoMoreAndNoPlayerKeepsTheStock) {
  station->gasolineAmount = 2;
  station->TriggerEnter();
  // Forty frames would be enough for ten cans, so the stock of 2 is what ends the giving.
  Frames(40);
  EXPECT_EQ(Cans(), 2);
  EXPECT_EQ(station->gasolineAmount, 0);

  station->gasolineAmount = 3;
  // With nobody to receive a can, the stock must stay at 3 even though the station has been told
  // to start.
  trigger->triggeredObject = nullptr;
  station->TriggerEnter();
  Frames(20);
  EXPECT_EQ(station->gasolineAmount, 3);
}

}  // namespace
