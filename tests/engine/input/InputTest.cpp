/*
 * Feeds raw touches, mouse presses and keys in through InputFeed and reads them back through Input
 * after a frame step. What is fed between two steps becomes visible at the next Runtime::Step, so
 * the tests alternate feeding and stepping. The down and up answers hold for one frame, while held
 * state lasts until a release or a new Runtime.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

TEST(InputTest, TouchPhasesFollowTheFingerAcrossFrames) {
  Runtime runtime;
  // 7 is the finger's id, not its place in the list: the only touch is read back at index 0.
  InputFeed::TouchDown(7, {100, 200});
  runtime.Step(1.0 / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first touch drives the primary pointer";
  EXPECT_EQ(Input::mousePosition(), Vec3(100, 200, 0));

  runtime.Step(1.0 / 60);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));

  InputFeed::TouchMove(7, {130, 190});
  runtime.Step(1.0 / 60);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is measured from the previous frame's position: 130 - 100 = 30 and 190 - 200 = -10.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -10));

  InputFeed::TouchUp(7);
  runtime.Step(1.0 / 60);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // A finished touch stays listed for the frame that reports Ended and drops out one step later.
  runtime.Step(1.0 / 60);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTest, QuickTapBetweenFramesIsNotLost) {
  Runtime runtime;
  InputFeed::TouchDown(1, {5, 5});
  // Press and release arrive before the same step, so the release has to wait a frame: Began
  // first, Ended next, gone in the third. Collapsing them would hide the tap from code that polls
  // once per frame.
  InputFeed::TouchUp(1);
  InputFeed::MouseDown({1, 1});
  InputFeed::MouseUp({1, 1});
  runtime.Step(1.0 / 60);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  runtime.Step(1.0 / 60);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  runtime.Step(1.0 / 60);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(InputTest, CancelledTouchEndsAsCanceled) {
  Runtime runtime;
  InputFeed::TouchDown(2, {5, 5});
  runtime.Step(1.0 / 60);
  InputFeed::TouchCancel(2);
  runtime.Step(1.0 / 60);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST(InputTest, AxesFromArrowsAndWasd) {
  Runtime runtime;
  InputFeed::KeyDown(Key::D);
  runtime.Step(0.1);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f) << "3 units per second";
  EXPECT_TRUE(Input::GetKeyDown(Key::D));
  // Five more steps of 0.3 would carry 0.3 to 1.8, so reaching exactly 1 shows the clamp.
  runtime.Run(5, 0.1);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  EXPECT_FALSE(Input::GetKeyDown(Key::D));
  EXPECT_TRUE(Input::GetKey(Key::D));

  InputFeed::KeyDown(Key::LeftArrow);
  runtime.Step(0.1);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f) << "both directions cancel";
  InputFeed::KeyUp(Key::D);
  runtime.Step(0.1);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  // Two steps of 0.3 down from 1 would only reach 0.4, so a negative value here needs the restart.
  EXPECT_LT(Input::GetAxis("Horizontal"), 0.0f) << "a reversal starts from 0";

  InputFeed::KeyDown(Key::W);
  runtime.Step(0.1);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
  EXPECT_TRUE(Input::GetKeyUp(Key::D) == false);

  LogCapture log;
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  // The unknown axis is asked for twice but leaves one log line, so polling it each frame does not
  // flood the log.
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(InputTest, NewRuntimeForgetsHeldInput) {
  {
    // The inner scope ends this runtime with the finger and the key still down, and no release is
    // ever fed.
    Runtime runtime;
    InputFeed::TouchDown(1, {5, 5});
    InputFeed::KeyDown(Key::A);
    runtime.Step(1.0 / 60);
  }
  Runtime runtime;
  runtime.Step(1.0 / 60);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(Key::A));
}

}  // namespace
