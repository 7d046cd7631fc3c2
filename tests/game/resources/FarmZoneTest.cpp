// The farm's palm on the island: a counted hand-out whose counter display grows
// in once as the player walks up and stays at full size while the ring fills.

#include <gtest/gtest.h>

#include "game/core/IntVariable.h"
#include "game/resources/Giver.h"
#include "tests/game/GameFixture.h"

namespace {

using FarmZoneTest = gametest::GameFixture;

TEST_F(FarmZoneTest, ThePalmsCounterGrowsInOnceAndHandsOutEveryHundredFrames) {
  Open();
  Frames(2);
  engine::GameObject* display = Find("Canvas/Hud/PalmCounter");
  auto& berries = *Asset<IntVariable>("Res_Berries");
  const int before = berries.Value();
  ASSERT_LT(before, Giver::kHandOutLimit);
  EXPECT_FALSE(display->activeSelf());

  const engine::Vec3 palm = Find("Farm/Palm")->transform().position();
  Find("Player")->transform().SetPosition(palm + engine::Vec3{0.7f, 0.0f, 0.0f});
  Frames(40);  // past the 0.5 s grow
  ASSERT_TRUE(display->activeSelf());
  EXPECT_FLOAT_EQ(display->transform().localScale().x, 1.0f);
  Frames(80);
  EXPECT_FLOAT_EQ(display->transform().localScale().x, 1.0f);
  EXPECT_EQ(berries.Value(), before + 1) << "one gift after 100 frames inside";
}

}  // namespace
