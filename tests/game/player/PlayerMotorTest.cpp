#include "game/player/PlayerMotor.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/game/player/PlayerScene.h"

using playertest::kStep;
using playertest::PlayerScene;

namespace {

// Runs one physics step of the motor with a stick input, and reads the result.
struct MoveCase {
  engine::Vec2 stick;
  float factor;  // |x| + |y|
};

class PlayerMotorMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PlayerMotorMoveTest, VelocityAlongTheFacingGrowsWithTheSumOfTheAxes) {
  const MoveCase c = GetParam();
  PlayerScene s;
  s.body->mass = 2.0f;
  s.Frames(1);
  s.player->transform().SetRotation(engine::Euler(0, 90, 0));  // facing +x
  s.body->SetVelocity({0, 5, 0});                              // replaced, vertical part too
  engine::Time::state().deltaTime = kStep;
  s.motor->MoveForward(c.stick.x, c.stick.y);
  const engine::Vec3 v = s.body->velocity();
  EXPECT_NEAR(v.x, 300.0f * kStep * c.factor * 2.0f, 1e-4f);
  EXPECT_NEAR(v.y, 0.0f, 1e-6f);
  EXPECT_NEAR(v.z, 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerMotorMoveTest,
                         ::testing::Values(MoveCase{{0, 1}, 1.0f}, MoveCase{{0.7f, 0.7f}, 1.4f},
                                           MoveCase{{-1, 0}, 1.0f}, MoveCase{{0, 0}, 0.0f},
                                           MoveCase{{-0.5f, -0.25f}, 0.75f}));

TEST(PlayerMotorTest, HeadingOfTheStick) {
  PlayerScene s;
  EXPECT_FLOAT_EQ(s.motor->CalculateDirection(0, 1), 0.0f);
  EXPECT_FLOAT_EQ(s.motor->CalculateDirection(1, 0), 90.0f);
  EXPECT_NEAR(s.motor->CalculateDirection(0, -1), 180.0f, 1e-4f);
  EXPECT_FLOAT_EQ(s.motor->CalculateDirection(-1, 0), -90.0f);
  EXPECT_NEAR(s.motor->CalculateDirection(1, 1), 45.0f, 1e-4f);
}

TEST(PlayerMotorTest, TurnClosesAFractionOfTheGapPerStep) {
  PlayerScene s;
  s.Frames(1);
  engine::Transform& t = s.player->transform();
  t.SetRotation(engine::kIdentity);
  engine::Time::state().deltaTime = kStep;
  s.motor->Rotate(1, 0);  // t = 5 x 0.02 = 0.1 of 90 degrees
  EXPECT_NEAR(t.eulerAngles().y, 9.0f, 1e-3f);
  s.motor->Rotate(1, 0);  // an exponential ease: 0.1 of the remaining 81
  EXPECT_NEAR(t.eulerAngles().y, 17.1f, 1e-3f);

  // A faster turn (or a longer step) turns more; a fraction of 1 or more snaps.
  s.turnSpeed.Value(50.0f);
  s.motor->Rotate(0, -1);
  EXPECT_NEAR(engine::Angle(t.rotation(), engine::Euler(0, 180, 0)), 0.0f, 1e-2f);
}

TEST(PlayerMotorTest, FingerDownAwayFromTheStickStopsAndEasesTowardWorldForward) {
  PlayerScene s;
  s.UnplugStick();
  s.Frames(1);
  s.player->transform().SetRotation(engine::Euler(0, 90, 0));
  s.body->SetVelocity({3, 0, 0});
  s.input.Value({0, 0});
  engine::InputFeed::TouchDown(4, {900, 1500});  // above the stick's area
  s.Frames(2);
  ASSERT_TRUE(engine::Input::GetMouseButton(0));
  EXPECT_NEAR(s.Speed(), 0.0f, 1e-5f);
  const float yaw = s.player->transform().eulerAngles().y;
  EXPECT_GT(yaw, 0.0f);
  EXPECT_LT(yaw, 90.0f);
  s.Frames(120);
  EXPECT_NEAR(engine::Angle(s.player->transform().rotation(), engine::kIdentity), 0.0f, 0.5f);
}

TEST(PlayerMotorTest, FingerLiftedKeepsTheVelocityWhileTheBlendFollowsTheInput) {
  PlayerScene s;
  s.UnplugStick();
  s.Frames(1);
  s.input.Value({0, 1});
  s.body->SetVelocity({0, 0, 2});
  s.Frames(30);  // no finger: the motor is not driven
  EXPECT_NEAR(s.body->velocity().z, 2.0f, 1e-4f);
  EXPECT_GT(s.animator->GetFloat("Move"), 0.9f);
  s.input.Value({0, 0});
  s.Frames(60);
  EXPECT_LT(s.animator->GetFloat("Move"), 0.01f);
  EXPECT_NEAR(s.body->velocity().z, 2.0f, 1e-4f);
}

TEST(PlayerMotorTest, WithoutTheFreezeVariableTheMotorRunsWithNoFinger) {
  PlayerScene s;
  s.UnplugStick();
  s.playerInput->_freezeOnUnHold = nullptr;
  s.input.Value({0, 1});
  s.Frames(3);
  EXPECT_NEAR(s.body->velocity().z, 6.0f, 1e-4f);
}

TEST(PlayerMotorTest, FreezeVariableIsSetBeforeTheFirstFrame) {
  PlayerScene s;
  s.freeze.Value(false);
  s.Frames(1);
  EXPECT_TRUE(s.freeze.Value());
}

TEST(PlayerMotorTest, MoveIsMoveForwardThenRotate) {
  PlayerScene s;
  s.Frames(1);
  engine::Time::state().deltaTime = kStep;
  s.motor->Move(1, 0);
  // The move used the facing from before the turn (world forward).
  EXPECT_NEAR(s.body->velocity().z, 6.0f, 1e-4f);
  EXPECT_NEAR(s.body->velocity().x, 0.0f, 1e-5f);
  EXPECT_NEAR(s.player->transform().eulerAngles().y, 9.0f, 1e-3f);
}

// The joystick from the screen to the body: a finger pushes the stick up to its
// rim and holds it for a second; then it lets go and the drag stops the body.
TEST(PlayerMotorTest, HoldingTheStickUpForASecondMovesTheMoveSpeedsDistance) {
  const float drag = 4.0f;
  PlayerScene s(drag);
  s.Frames(2);
  engine::InputFeed::TouchDown(1, {300, 400});
  s.Frames(1);
  engine::InputFeed::TouchMove(1, {300, 400 + PlayerScene::kRadius});
  s.Frames(2);  // the stick reads up; the next physics step uses it
  ASSERT_EQ(s.stick->Direction(), engine::Vec2(0, 1));
  ASSERT_EQ(s.input.Value(), engine::Vec2(0, 1));

  const engine::Vec3 start = s.At();
  s.Frames(60);
  // Each step sets 6 m/s along the facing, and the body's drag takes its share
  // of that step: v / (1 + dt x drag).
  const float perSecond = 300.0f * kStep / (1.0f + kStep * drag);
  const engine::Vec3 moved = s.At() - start;
  EXPECT_NEAR(moved.z, perSecond, 0.02f);
  EXPECT_NEAR(moved.x, 0.0f, 1e-4f);
  EXPECT_NEAR(engine::Angle(s.player->transform().rotation(), engine::kIdentity), 0.0f, 1e-2f);

  engine::InputFeed::TouchUp(1);
  s.Frames(2);
  const engine::Vec3 released = s.At();
  s.Frames(180);
  EXPECT_LT(s.Speed(), 1e-3f);
  EXPECT_LT(glm::length(s.At() - released), perSecond);  // it coasts, then stands
}

TEST(PlayerMotorTest, MovementKeysMoveTheCharacterAsAThumbOnTheStick) {
  PlayerScene s;
  s.Frames(2);
  engine::InputFeed::KeyDown(engine::Key::W);
  s.Frames(2);
  ASSERT_TRUE(s.stick->keyboardHeld());
  ASSERT_EQ(s.input.Value(), engine::Vec2(0, 1));
  const engine::Vec3 start = s.At();
  s.Frames(60);
  EXPECT_NEAR((s.At() - start).z, 6.0f, 0.02f);

  // Diagonal: the knob at the rim between up and right, the speed factor 1.41.
  engine::InputFeed::KeyDown(engine::Key::D);
  s.Frames(2);
  EXPECT_NEAR(s.input.Value().x, 0.7071f, 1e-3f);
  EXPECT_NEAR(s.input.Value().y, 0.7071f, 1e-3f);
  EXPECT_NEAR(s.Speed(), 6.0f * 1.41421f, 1e-2f);

  engine::InputFeed::KeyUp(engine::Key::W);
  engine::InputFeed::KeyUp(engine::Key::D);
  s.Frames(2);
  EXPECT_FALSE(s.stick->keyboardHeld());
  EXPECT_EQ(s.input.Value(), engine::Vec2(0, 0));
  EXPECT_FALSE(engine::Input::GetMouseButton(0)) << "no key held: the pointer is up";
  const float coasting = s.Speed();
  s.Frames(10);
  EXPECT_FLOAT_EQ(s.Speed(), coasting) << "released: the motor no longer drives the body";
}

}  // namespace
