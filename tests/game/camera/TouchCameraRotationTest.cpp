/*
 * Drives the camera turn through simulated touches and reads the result back as the rig's yaw.
 * Each case builds a fresh scene, so no turn carries over from the one before. A drag is spread
 * over several frames, yet the turn expected is one frame's share: 25 degrees a second for 1/60 s,
 * about 0.417 degrees.
 */
#include "game/camera/TouchCameraRotation.h"

#include <gtest/gtest.h>

#include "engine/input/Application.h"
#include "engine/input/InputFeed.h"
#include "engine/runtime/RunContext.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace {

// On a phone unless told otherwise; the platform is put back afterwards.
struct TurnScene {
  // Read by the member initialiser, which runs before the constructor body changes the platform.
  engine::Platform before = engine::Application::platform();
  engine::RunContext run;  // the reference screen, no input held
  engine::Runtime runtime;
  engine::GameObject* rig = runtime.scene().CreateObject("Rig");
  TouchCameraRotation* turn = rig->AddComponent<TouchCameraRotation>();
  explicit TurnScene(engine::Platform platform = engine::Platform::Android) {
    engine::Application::SetPlatform(platform);
    Frame();
  }
  ~TurnScene() { engine::Application::SetPlatform(before); }
  void Frame() { runtime.Step(1.0 / 60); }
  // A finger goes down at (500, y) and moves by dx in the next frame; the yaw after.
  float Drag(float y, float dx) {
    engine::InputFeed::TouchDown(0, {500, y});
    Frame();
    engine::InputFeed::TouchMove(0, {500 + dx, y});
    Frame();
    engine::InputFeed::TouchUp(0);
    Frame();
    // The frames after the finger lifts are part of the check: a turn that ran on would add to the
    // one-frame yaw expected.
    Frame();
    // DeltaAngle gives a signed angle, so a turn the other way compares as -0.417 and not as
    // 359.583.
    return engine::DeltaAngle(0.0f, rig->transform().eulerAngles().y);
  }
};

TEST(TouchCameraRotationTest, ADragInsideTheBandTurnsTheOtherWay) {
  struct Case {
    float y;
    float dx;
    float yaw;
  };
  // A 1080 x 1920 screen: the band is y strictly between 320 and 1400.
  for (const Case c : {Case{800, 10, -25.0f / 60}, Case{800, -10, 25.0f / 60}, Case{800, 0.4f, 0},
                       Case{320, 10, 0}, Case{321, 10, -25.0f / 60}, Case{1400, 10, 0},
                       Case{1399, 10, -25.0f / 60}}) {
    TurnScene s;
    EXPECT_EQ(s.turn->Menu1.y, 320.0f);
    EXPECT_NEAR(s.Drag(c.y, c.dx), c.yaw, 1e-4f) << c.y << " " << c.dx;
  }
}

TEST(TouchCameraRotationTest, TurnsOnlyOnPhonesAndTheirBrowserAndNotInMouseMode) {
  struct Case {
    engine::Platform platform;
    float yaw;
  };
  for (const Case c :
       {Case{engine::Platform::Android, -25.0f / 60}, Case{engine::Platform::IPhone, -25.0f / 60},
        Case{engine::Platform::Web, -25.0f / 60}, Case{engine::Platform::Desktop, 0},
        Case{engine::Platform::Editor, 0}}) {
    TurnScene s(c.platform);
    EXPECT_NEAR(s.Drag(800, 10), c.yaw, 1e-4f) << static_cast<int>(c.platform);
  }
  TurnScene s;
  // Set on a phone, where the same drag turns the rig in the cases above, so the flag alone must
  // hold it back.
  s.turn->isMouse = true;
  EXPECT_EQ(s.Drag(800, 10), 0.0f);
}

TEST(TouchCameraRotationTest, FiltersSmallGyroValues) {
  // The limit itself counts as small, and 0.51 comes back whole, not less the 0.5.
  EXPECT_EQ(TouchCameraRotation::FilterGyroValues(0.5f), 0.0f);
  EXPECT_EQ(TouchCameraRotation::FilterGyroValues(-0.5f), 0.0f);
  EXPECT_EQ(TouchCameraRotation::FilterGyroValues(0.51f), 0.51f);
}

}  // namespace
