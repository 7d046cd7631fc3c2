/*
 * Checks one-finger panning and two-finger zooming and turning of a camera over a ground plane.
 * Touches go into the global InputFeed and take effect at the next frame. PlanePosition then tells
 * which ground point lies under a screen point, and most tests compare that point before and after
 * a move.
 */
#include "game/camera/ScrollAndPinch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputFeed.h"
#include "engine/runtime/RunContext.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace {

// A camera 10 units above the ground looking straight down, over a wide box.
struct PreviewScene {
  // Declared before the runtime, so it is set up before any object exists and outlives them all.
  engine::RunContext run;  // the reference screen, no input held
  engine::Runtime runtime;
  engine::GameObject* cameraObject = runtime.scene().CreateObject("Preview Camera");
  engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
  engine::GameObject* ground = runtime.scene().CreateObject("Ground");
  ScrollAndPinch* pinch = ground->AddComponent<ScrollAndPinch>();

  PreviewScene() {
    // The tag has to be there before the first frame, when ScrollAndPinch looks for its camera.
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 10, 0});
    cameraObject->transform().SetEulerAngles({90, 0, 0});
    pinch->posXMin = pinch->posZMin = -50;
    pinch->posXMax = pinch->posZMax = 50;
    pinch->posYMin = 2;
    pinch->posYMax = 40;
    Frame();  // takes the main camera
  }
  void Frame() { runtime.Step(1.0 / 60); }
  engine::Vec3 At() const { return cameraObject->transform().position(); }
};

TEST(ScrollAndPinchTest, TheFirstFrameWithAFingerPutsTheCameraBackInItsBox) {
  PreviewScene s;
  EXPECT_EQ(s.pinch->Camera.get(), s.camera);
  s.cameraObject->transform().SetPosition({80, 1, -60});
  s.Frame();  // no finger: left alone
  EXPECT_EQ(s.At(), engine::Vec3(80, 1, -60));
  engine::InputFeed::TouchDown(0, {540, 960});
  s.Frame();
  // Each coordinate goes to its nearest bound: 80 to 50, 1 to 2 and -60 to -50.
  EXPECT_EQ(s.At(), engine::Vec3(50, 2, -50));
}

TEST(ScrollAndPinchTest, OneFingerKeepsItsGroundPointUnderIt) {
  PreviewScene s;
  engine::InputFeed::TouchDown(0, {540, 960});
  s.Frame();
  // Taken after the frame of the touch, when the camera is back in its box and the point is final.
  const engine::Vec3 grabbed = s.pinch->PlanePosition({540, 960});
  engine::InputFeed::TouchMove(0, {700, 1200});
  s.Frame();
  EXPECT_NEAR(glm::distance(s.pinch->PlanePosition({700, 1200}), grabbed), 0.0f, 1e-3f);
  EXPECT_NEAR(s.At().y, 10.0f, 1e-4f);
  s.Frame();  // held still: no pan
  EXPECT_NEAR(glm::distance(s.pinch->PlanePosition({700, 1200}), grabbed), 0.0f, 1e-3f);
}

TEST(ScrollAndPinchTest, SpreadingTwoFingersToTwiceTheDistanceHalvesTheWayToTheFirst) {
  PreviewScene s;
  engine::InputFeed::TouchDown(0, {540, 960});
  engine::InputFeed::TouchDown(1, {640, 960});
  s.Frame();
  const engine::Vec3 a = s.pinch->PlanePosition({540, 960});
  const float before = glm::distance(s.At(), a);
  // The fingers go from 100 to 200 pixels apart, so the way to the point under finger 0 is halved.
  // The height drops from 10 to 5, still above posYMin, so the box does not disturb the result.
  engine::InputFeed::TouchMove(1, {740, 960});
  s.Frame();
  EXPECT_NEAR(glm::distance(s.At(), a), before / 2, 1e-3f);
  // Pinching back moves it away again, to where it was.
  engine::InputFeed::TouchMove(1, {640, 960});
  s.Frame();
  EXPECT_NEAR(glm::distance(s.At(), a), before, 1e-3f);
}

TEST(ScrollAndPinchTest, TurningTwoFingersTurnsTheGroundWithThemWhenAllowed) {
  for (bool rotate : {false, true}) {
    PreviewScene s;
    s.pinch->Rotate = rotate;
    engine::InputFeed::TouchDown(0, {540, 960});
    engine::InputFeed::TouchDown(1, {740, 960});
    s.Frame();
    const engine::Vec3 under = s.pinch->PlanePosition({740, 960});
    // Both positions are 200 pixels from finger 0, so the gesture turns without zooming.
    engine::InputFeed::TouchMove(1, {540, 1160});  // a quarter turn about finger 0
    s.Frame();
    const float yaw = s.cameraObject->transform().eulerAngles().y;
    if (rotate) {
      // The ground point that was under the second finger is under it again.
      EXPECT_NEAR(glm::distance(s.pinch->PlanePosition({540, 1160}), under), 0.0f, 1e-2f);
    } else {
      EXPECT_NEAR(yaw, 0.0f, 1e-3f);
    }
  }
}

TEST(ScrollAndPinchTest, TwoFingersThatWereOnOnePointNeitherZoomNorLoseTheCamera) {
  PreviewScene s;
  engine::InputFeed::TouchDown(0, {540, 960});
  engine::InputFeed::TouchDown(1, {540, 960});
  s.Frame();
  // The distance goes from 0 to 60 pixels. Dividing by the earlier distance would give an infinite
  // zoom, so the height has to stay at 10.
  engine::InputFeed::TouchMove(1, {600, 960});
  s.Frame();
  const engine::Vec3 p = s.At();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_NEAR(p.y, 10.0f, 1e-4f);
}

TEST(ScrollAndPinchTest, SetCenterPutsTheCameraAtTheOrigin) {
  PreviewScene s;
  s.pinch->SetCenter();
  // The origin lies below posYMin of 2: SetCenter does not apply the box.
  EXPECT_EQ(s.At(), engine::Vec3(0, 0, 0));
}

}  // namespace
