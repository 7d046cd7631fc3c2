/*
 * Checks the random camera shake and the labels that turn to face a camera. The shake strength is
 * a static value shared by all users of Screenshake: a test sets it, each frame shrinks it, and
 * the test puts it back to zero at the end.
 */
#include "game/camera/Screenshake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/camera/RotateToCamera.h"

namespace {

TEST(ScreenshakeTest, StrengthLosesTwoPercentAFrameAndBoundsTheJitter) {
  engine::Runtime runtime;
  engine::GameObject* o = runtime.scene().CreateObject("Camera");
  o->transform().SetPosition({1, 2, 3});
  o->AddComponent<Screenshake>();
  runtime.Step(1.0 / 60);
  EXPECT_EQ(o->transform().position(), engine::Vec3(1, 2, 3)) << "no shake: held still";

  Screenshake::ShakeAmount = 1.0f;
  runtime.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(Screenshake::ShakeAmount, 0.98f);
  // The strength shrinks before it is used, so the first offset is 0.98 long and not 1. The
  // distance is measured from the resting place (1, 2, 3), which must not drift from frame to
  // frame.
  EXPECT_NEAR(glm::distance(o->transform().position(), engine::Vec3(1, 2, 3)), 0.98f, 1e-4f);
  // 34 more frames make 35 in all, and 0.98 to the 35th is about 0.493.
  for (int i = 1; i < 35; ++i) {
    runtime.Step(1.0 / 60);
    EXPECT_NEAR(glm::distance(o->transform().position(), engine::Vec3(1, 2, 3)),
                Screenshake::ShakeAmount, 1e-4f);
  }
  EXPECT_NEAR(Screenshake::ShakeAmount, std::pow(0.98f, 35.0f), 1e-5f);
  EXPECT_NEAR(Screenshake::ShakeAmount, 0.49f, 0.01f);
  // Left above zero, it would shake the camera of a later test in the same process.
  Screenshake::ShakeAmount = 0.0f;
}

TEST(RotateToCameraTest, TakesTheHeadingKeepsPitchAndRollAndMirrorsItsPartsPast180) {
  engine::Runtime runtime;
  engine::GameObject* camera = runtime.scene().CreateObject("Camera");
  engine::GameObject* label = runtime.scene().CreateObject("Label");
  engine::GameObject* part = runtime.scene().CreateObject("Icon", &label->transform());
  part->transform().SetLocalScale({2, 1, 1});
  auto* turn = label->AddComponent<RotateToCamera>();
  turn->otherObject = camera;
  turn->partsOfObject = {part};
  label->transform().SetEulerAngles({20, 0, 10});

  // Only the yaw of 270 may be taken over; the label keeps its own pitch of 20 and roll of 10
  // instead of the camera's 45 and 0. As 270 is past 180, the part's X scale goes from 2 to -2.
  camera->transform().SetEulerAngles({45, 270, 0});
  runtime.Step(1.0 / 60);
  EXPECT_NEAR(turn->otherObject_y, 270.0f, 1e-3f);
  EXPECT_NEAR(engine::Angle(label->transform().rotation(), engine::Euler(20, 270, 10)), 0.0f,
              1e-2f);
  EXPECT_EQ(part->transform().localScale(), engine::Vec3(-2, 1, 1));
  EXPECT_TRUE(turn->reverse);
  runtime.Step(1.0 / 60);  // still past 180: mirrored once, not flipped back and forth
  EXPECT_EQ(part->transform().localScale(), engine::Vec3(-2, 1, 1));

  // Back under 180 the mirroring is undone, to the original 2.
  camera->transform().SetEulerAngles({0, 90, 0});
  runtime.Step(1.0 / 60);
  EXPECT_EQ(part->transform().localScale(), engine::Vec3(2, 1, 1));
  EXPECT_FALSE(turn->reverse);
}

}  // namespace
