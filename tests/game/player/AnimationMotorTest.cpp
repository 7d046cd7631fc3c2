/*
 * Checks that the player's animation motor turns the input into a damped Move value and its attack
 * calls into triggers, on an Animator that PlayerScene places on a child object.
 */
#include "game/player/AnimationMotor.h"

#include <gtest/gtest.h>

#include "tests/game/player/PlayerScene.h"

using playertest::PlayerScene;

namespace {

// A hash of 0 stands for not computed yet; the first call to Hash() fills it in.
TEST(BaseParameterTest, HashesTheNameOnceAndKeepsIt) {
  BaseParameter p;
  p._parameterName = "Move";
  EXPECT_EQ(p._hash, 0);
  const int32_t first = p.Hash();
  EXPECT_EQ(first, engine::Animator::StringToHash("Move"));
  EXPECT_EQ(p._hash, first);
  // Renaming afterwards does not rehash: the cached value is what every call uses.
  p._parameterName = "Run";
  EXPECT_EQ(p.Hash(), first);
}

TEST(AnimationMotorTest, MoveBlendIsTheDampedSumOfTheAxes) {
  PlayerScene s;
  s.UnplugStick();
  s.playerInput->_freezeOnUnHold = nullptr;
  // The signs differ on purpose: the sizes add up to 1.4, while a signed sum would be 0.
  s.input.Value({0.7f, -0.7f});
  s.Frames(1);
  float last = 0.0f;
  // Damped toward 1.4 by the 0.1 s smooth time, never past it.
  for (int i = 0; i < 60; ++i) {
    s.Frames(1);
    const float value = s.animator->GetFloat("Move");
    EXPECT_GE(value, last);
    EXPECT_LE(value, 1.4f + 1e-5f);
    last = value;
  }
  // Sixty frames are one second, ten times the smooth time, so the remaining gap is tiny.
  EXPECT_NEAR(last, 1.4f, 1e-3f);
  EXPECT_EQ(s.animation->_moveParameter._hash, engine::Animator::StringToHash("Move"));
}

TEST(AnimationMotorTest, AttackAndGunplaySetTheirTriggers) {
  PlayerScene s;
  s.Frames(1);
  EXPECT_FALSE(s.animator->IsTriggerSet("Attack"));
  s.animation->Attack();
  EXPECT_TRUE(s.animator->IsTriggerSet("Attack"));
  EXPECT_FALSE(s.animator->IsTriggerSet("Gun"));
  s.animation->Gunplay();
  EXPECT_TRUE(s.animator->IsTriggerSet("Gun"));
}

TEST(AnimationMotorTest, FindsTheControllerOnAChild) {
  PlayerScene s;
  s.Frames(1);
  EXPECT_EQ(s.animation->_animator.get(), s.animator);
}

}  // namespace
