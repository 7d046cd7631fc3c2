/*
 * Checks how the camera controller moves, turns and resets its object for each CameraType.
 * FollowScene lets the controller take its offset on a first frame with the target at the origin,
 * then moves the target 30 units ahead. The tests step on from there and measure how much of that
 * gap is left.
 */
#include "game/camera/CameraController.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace {

// The runtime comes first because the objects below are created in its scene by their member
// initialisers.
struct FollowScene {
  engine::Runtime runtime;
  CD_CameraData data;
  engine::GameObject* cameraObject = runtime.scene().CreateObject("Camera");
  CameraController* controller = cameraObject->AddComponent<CameraController>();
  engine::Transform& target = runtime.scene().CreateObject("Player")->transform();
  engine::Transform& look = runtime.scene().CreateObject("Look")->transform();

  explicit FollowScene(CameraType type, float speed = 0.1f) {
    data.CameraType = type;
    data.SpeedFactor = speed;
    cameraObject->transform().SetPosition({0, 10, -10});
    controller->cameraData = &data;
    controller->FollowTarget = &target;
    controller->LookatTarget = &look;
    runtime.Step(1.0 / 60);  // the offset (0, 10, -10) is taken
    target.SetPosition({0, 0, 30});
  }
  engine::Vec3 At() const { return cameraObject->transform().position(); }
  // Distance to where the camera should end up: target (0, 0, 30) plus offset (0, 10, -10) is (0,
  // 10, 20). It starts at 30.
  float Gap() const { return glm::distance(At(), engine::Vec3(0, 10, 20)); }
};

TEST(CameraControllerTest, Type2ClosesItsFractionEveryFrameWhateverTheFrameRate) {
  // With a factor of 0.1 each frame leaves nine tenths of the gap, 30 to 27 to 24.3, and the two
  // frame lengths must agree.
  for (double dt : {1.0 / 60, 1.0 / 20}) {
    FollowScene s(CameraType::Type2);
    s.runtime.Step(dt);
    EXPECT_NEAR(s.Gap(), 27.0f, 1e-4f);
    s.runtime.Step(dt);
    EXPECT_NEAR(s.Gap(), 24.3f, 1e-4f);
  }
  FollowScene s(CameraType::Type2, 1.0f);
  s.runtime.Step(1.0 / 60);
  EXPECT_EQ(s.At(), engine::Vec3(0, 10, 20));
}

TEST(CameraControllerTest, Type1EasesInWithoutOvershootAndASmallerTimeIsFaster) {
  FollowScene slow(CameraType::Type1, 0.5f);
  FollowScene quick(CameraType::Type1, 0.2f);
  float last = slow.Gap();
  for (int i = 0; i < 180; ++i) {
    slow.runtime.Step(1.0 / 60);
    quick.runtime.Step(1.0 / 60);
    EXPECT_LE(slow.Gap(), last + 1e-5f);
    EXPECT_LE(slow.At().z, 20.0f + 1e-4f);
    EXPECT_LE(quick.At().z, 20.0f + 1e-4f);
    // Compared after 21 frames, while both cameras are still on their way; at the end the two gaps
    // would be too small to tell apart.
    if (i == 20) {
      EXPECT_LT(quick.Gap(), slow.Gap());
    }
    last = slow.Gap();
  }
  EXPECT_LT(slow.Gap(), 0.01f);
}

TEST(CameraControllerTest, OtherTypesStayPutButStillLookWhenAsked) {
  for (CameraType type : {CameraType::Type3, CameraType::Type4, CameraType::Type5}) {
    FollowScene s(type);
    s.data.LookatTarget = true;
    // Level with the camera and straight to its right, so looking at it means a yaw of 90.
    s.look.SetPosition({10, 10, -10});
    s.runtime.Step(1.0 / 60);
    EXPECT_EQ(s.At(), engine::Vec3(0, 10, -10));
    EXPECT_NEAR(s.cameraObject->transform().eulerAngles().y, 90.0f, 1e-3f);
  }
}

TEST(CameraControllerTest, ResetPlacesAtOnceAndTurnsWithinAHundredthOfASecond) {
  FollowScene s(CameraType::Type5);
  s.data.CameraStartPosition = {1, 2, 3};
  s.data.CameraStartRotation = {30, 45, 0};
  s.controller->ResetCamera();
  EXPECT_EQ(s.At(), engine::Vec3(1, 2, 3));
  // One frame of 1/60 s is longer than the hundredth of a second the turn takes, so it is complete
  // after it.
  s.runtime.Step(1.0 / 60);
  EXPECT_NEAR(engine::Angle(s.cameraObject->transform().rotation(), engine::Euler(30, 45, 0)), 0.0f,
              1e-2f);
}

TEST(CameraControllerTest, WithoutItsConfigurationItStandsStill) {
  engine::Runtime runtime;
  engine::GameObject* o = runtime.scene().CreateObject("CameraController");
  // cameraData and both targets stay unset here.
  o->AddComponent<CameraController>();
  o->transform().SetPosition({4, 5, 6});
  runtime.Run(10, 1.0 / 60);
  EXPECT_EQ(o->transform().position(), engine::Vec3(4, 5, 6));
}

}  // namespace
