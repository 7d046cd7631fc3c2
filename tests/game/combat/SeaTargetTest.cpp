/*
 * Drops balls through a floating target and follows it through one cycle: hit, payout, sinking and
 * coming up again. A ball with another tag goes first, to show that contact alone does not count.
 */
#include "game/combat/SeaTarget.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/game/resources/ResourceFixture.h"

namespace {

using SeaTargetTest = restest::ResourceFixture;

// A ball dropped through the target, as one from the cannon arrives.
TEST_F(SeaTargetTest, ABallPaysScrapAndCoinsOnceThenTheTargetComesUpAgain) {
  engine::GameObject* o = scene().CreateObject("Target");
  o->transform().SetPosition({0.0f, 0.0f, 30.0f});
  auto* zone = o->AddComponent<engine::SphereCollider>();
  zone->radius = 1.0f;
  zone->isTrigger = true;
  engine::GameObject* buoy = scene().CreateObject("Buoy", &o->transform());
  auto* target = o->AddComponent<SeaTarget>();
  target->body = buoy;
  target->scrap = 3;
  target->coins = 5;
  target->respawnSeconds = 2.0f;
  // The result is a Ref and not a raw pointer, because a hit destroys the ball and the test must
  // still be able to ask whether it exists.
  const auto drop = [&](const char* tag) {
    engine::GameObject* ball = scene().CreateObject("Ball");
    ball->SetTag(tag);
    ball->transform().SetPosition({0.0f, 3.0f, 30.0f});
    ball->AddComponent<engine::Rigidbody>();
    ball->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    return engine::Ref<engine::GameObject>(ball);
  };
  auto stone = drop("Untagged");
  Seconds(1.5);
  EXPECT_EQ(target->hits(), 0) << "only cannonballs count";

  auto ball = drop("Cannonball");
  Seconds(1.0);
  EXPECT_EQ(target->hits(), 1);
  EXPECT_EQ(Count(ResourceType::Type2), 3);
  EXPECT_EQ(Count(ResourceType::Type0), 5);
  EXPECT_FALSE(ball.get()) << "the ball is spent";
  EXPECT_FALSE(buoy->activeSelf());

  drop("Cannonball");
  // At most 1.8 s have passed since the first hit, less than the 2 s respawn time, so this ball
  // meets a sunk target. The next 1.5 s bring the time since that hit to at least 2.3 s.
  Seconds(0.8);
  EXPECT_EQ(target->hits(), 1) << "a sunk target pays nothing";
  Seconds(1.5);
  EXPECT_TRUE(buoy->activeSelf());
  EXPECT_TRUE(target->afloat());
}

}  // namespace
