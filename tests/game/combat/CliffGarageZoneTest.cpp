#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressRing.h"
#include "game/combat/CannonController.h"
#include "game/combat/TrapMove.h"
#include "game/combat/VehicleManager.h"
#include "game/resources/ObjectTrigger.h"
#include "game/resources/PurchasableItem.h"
#include "game/resources/ZoneControls.h"
#include "tests/game/GameFixture.h"

namespace {

using CliffGarageZoneTest = gametest::GameFixture;

TEST_F(CliffGarageZoneTest, TheCannonDrawsItsArcToTheCliffAndThrowsWhileHeld) {
  Open();
  Get<PurchasableItem>("Cliff/Platform")->OnPurchased();  // the zone opens on purchase
  Get<PurchasableItem>("Garage/Pad")->OnPurchased();      // the zone opens on purchase
  Frames(2);
  auto* line = Get<engine::LineRenderer>("Cliff/Cannon");
  EXPECT_EQ(line->positionCount(), 0);      // no casting while the player is elsewhere
  Get<ZoneControls>("Cliff/Zone")->Show();  // as the cliff's trigger does on entry
  Frames(2);
  EXPECT_GT(line->positionCount(), 2);
  EXPECT_LT(line->positionCount(), 50);  // cut where it meets the ground
  auto* cannon = Get<CannonController>("Cliff/Cannon");
  cannon->ButtonFire();
  Frames(30);
  cannon->ButtonUp();
  Frames(5);
  EXPECT_GE(CountNamed("Cannonball"), 9);
  Frames(60 * 7);
  EXPECT_EQ(CountNamed("Cannonball"), 0);  // each goes after 6 s
  auto* trap = Get<TrapMove>("Cliff/Log");
  EXPECT_GT(trap->journeyLength, 0.0f);
}

// On a phone the cannon is aimed from the cliff by dragging a finger; it turns
// with the drag in the same frame and stays put once the finger stops.
TEST_F(CliffGarageZoneTest, AFingerDragAimsTheCannon) {
  Open();
  Get<PurchasableItem>("Cliff/Platform")->OnPurchased();  // the zone opens on purchase
  Get<PurchasableItem>("Garage/Pad")->OnPurchased();      // the zone opens on purchase
  Frames(2);
  Get<ZoneControls>("Cliff/Zone")->Show();  // as the cliff's trigger does on entry
  engine::Transform& cannon = Find("Cliff/Cannon")->transform();
  const float heading = cannon.eulerAngles().y;
  engine::InputFeed::TouchDown(0, {500, 500});
  Frames(1);
  engine::InputFeed::TouchMove(0, {520, 500});
  Frames(1);
  const float turned = cannon.eulerAngles().y;
  EXPECT_GT(turned, heading + 0.5f);
  Frames(10);
  EXPECT_NEAR(cannon.eulerAngles().y, turned, 1e-3);
  engine::InputFeed::TouchUp(0);
  Frames(1);
}

TEST_F(CliffGarageZoneTest, TheStationHandsCansToThePlayerStandingInIt) {
  Open();
  Get<PurchasableItem>("Cliff/Platform")->OnPurchased();  // the zone opens on purchase
  Get<PurchasableItem>("Garage/Pad")->OnPurchased();      // the zone opens on purchase
  Frames(2);
  auto* station = Get<VehicleManager>("Garage/Station");
  const int stock = station->gasolineAmount;
  ASSERT_GE(stock, 2);
  Get<ObjectTrigger>("Garage/Station")->triggeredObject = Find("Player");
  station->TriggerEnter();
  Frames(1);
  EXPECT_EQ(station->gasolineAmount, stock - 1);
  Frames(32);  // 1/32 a frame: the next can 32 frames later
  EXPECT_EQ(station->gasolineAmount, stock - 2);
  station->TriggerExit();
  Frames(200);
  EXPECT_EQ(station->gasolineAmount, stock - 2);
}

}  // namespace

namespace {

// Leaving pauses the countdown and puts the ring on the HUD away with it; coming
// back shows the ring again and resumes both from there.
TEST_F(CliffGarageZoneTest, TheStationsRingOnTheHudKeepsThePausedCountdown) {
  Open();
  Get<PurchasableItem>("Cliff/Platform")->OnPurchased();  // the zone opens on purchase
  Get<PurchasableItem>("Garage/Pad")->OnPurchased();      // the zone opens on purchase
  Frames(2);
  auto* station = Get<VehicleManager>("Garage/Station");
  auto* ring = Get<engine::ProgressRing>("Canvas/Hud/GasolineCounter/Ring");
  ASSERT_EQ(station->hb.get(), ring);
  auto* fill = Get<engine::Image>("Canvas/Hud/GasolineCounter/Ring");
  engine::GameObject* counter = Find("Canvas/Hud/GasolineCounter");
  EXPECT_FALSE(counter->activeSelf()) << "nothing shows before the player comes";

  engine::GameObject* player = Find("Player");
  const engine::Vec3 away = player->transform().position();
  const engine::Vec3 stationAt = Find("Garage/Station")->transform().position();
  player->transform().SetPosition(stationAt);
  Frames(12);  // the first can comes at once, then the countdown to the next
  ASSERT_TRUE(station->isGiving);
  EXPECT_TRUE(counter->activeSelf());
  const float paused = fill->fillAmount;
  EXPECT_GT(paused, 0.5f);
  EXPECT_LT(paused, 1.0f);

  player->transform().SetPosition(away);
  Frames(30);
  EXPECT_FALSE(station->isGiving);
  EXPECT_FALSE(counter->activeSelf()) << "no ring on the HUD away from the station";
  EXPECT_EQ(fill->fillAmount, paused);
  EXPECT_EQ(station->gasolineCooldown, paused);

  player->transform().SetPosition(stationAt);
  Frames(1);
  EXPECT_TRUE(counter->activeSelf());
  EXPECT_EQ(fill->fillAmount, paused - station->decreaseAmount) << "resumed, not restarted";
}

}  // namespace
