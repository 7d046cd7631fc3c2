/*
 * Follows a finger from the input feed through the on-screen stick and InputReader to both
 * receivers, the player's input variable and the vehicle's axes, with frames stepped before each
 * reading.
 */
#include "game/player/InputReader.h"

#include <gtest/gtest.h>

#include "tests/game/player/PlayerScene.h"

using playertest::PlayerScene;

namespace {

TEST(InputReaderTest, PublishesTheSticksSnappedValuesToThePlayerAndTheVehicle) {
  PlayerScene s;
  engine::GameObject* car = s.runtime.scene().CreateObject("Buggy");
  auto* vehicle = car->AddComponent<engine::VehicleController>();
  s.reader->car = vehicle;
  // With snapping on, a push of 30 and 40 pixels, well inside the 100 pixel rim, reads as a full 1
  // on both axes.
  s.stick->snapX = true;
  s.stick->snapY = true;
  s.Frames(1);
  EXPECT_EQ(s.reader->_input, engine::Vec2(0, 0));

  engine::InputFeed::TouchDown(2, {300, 400});
  s.Frames(1);
  engine::InputFeed::TouchMove(2, {330, 440});  // up and right: snaps to (1, 1)
  s.Frames(1);
  EXPECT_EQ(s.reader->_input, engine::Vec2(1, 1));
  EXPECT_EQ(s.reader->_inputParser, engine::Vec2(1, 1));
  EXPECT_EQ(s.input.Value(), engine::Vec2(1, 1));
  EXPECT_EQ(vehicle->horizontalInput, 1.0f);
  EXPECT_EQ(vehicle->verticalInput, 1.0f);

  engine::InputFeed::TouchUp(2);
  s.Frames(2);
  EXPECT_EQ(s.input.Value(), engine::Vec2(0, 0));
  EXPECT_EQ(vehicle->verticalInput, 0.0f);
}

}  // namespace
