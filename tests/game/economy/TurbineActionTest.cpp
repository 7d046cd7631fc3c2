/*
 * Follows the island's wind turbine through 120 frames unbought, in which it must stand still,
 * then 10 frames after the purchase and 600 more, by which its spin must have settled at the cap
 * about the z axis.
 */
#include "game/economy/TurbineAction.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "tests/game/GameFixture.h"

namespace {

using TurbineActionTest = gametest::GameFixture;

TEST_F(TurbineActionTest, SpinsUpToItsSpeedCapOnlyOnceBought) {
  Open();
  auto* turbine = Get<TurbineAction>("Hill/WindTurbine");
  auto* body = Get<engine::Rigidbody>("Hill/WindTurbine");
  ASSERT_TRUE(turbine && body);
  const engine::Quat rest = body->transform().rotation();

  Frames(120);
  EXPECT_FALSE(turbine->isPurchased);
  EXPECT_EQ(body->angularVelocity(), engine::Vec3(0.0f));
  EXPECT_EQ(body->transform().rotation(), rest);

  turbine->Purchased();
  Frames(10);
  // Kept to compare with the later speed: a higher value there shows the spin builds up instead of
  // starting at the cap.
  const float early = body->angularVelocity().z;
  EXPECT_GT(early, 0.0f);
  EXPECT_FLOAT_EQ(body->angularDrag, turbine->angularDrag);
  EXPECT_FLOAT_EQ(body->maxAngularVelocity, turbine->maxAngularVelocity);

  Frames(600);
  const engine::Vec3 w = body->angularVelocity();
  EXPECT_GT(w.z, early);
  EXPECT_NEAR(w.z, turbine->maxAngularVelocity, 1e-3f);
  EXPECT_NEAR(w.x, 0.0f, 1e-4f);
  EXPECT_NEAR(w.y, 0.0f, 1e-4f);
  EXPECT_NE(body->transform().rotation(), rest);
}

}  // namespace
