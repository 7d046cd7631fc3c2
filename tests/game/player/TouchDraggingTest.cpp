#include "game/player/TouchDragging.h"

#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/runtime/Runtime.h"

namespace {

struct DragScene {
  engine::Runtime runtime;
  TouchDragging* drag = runtime.scene().CreateObject("Cannon")->AddComponent<TouchDragging>();
  DragScene() { engine::InputFeed::Reset(); }
  void Frame() { runtime.Step(1.0 / 60); }
};

TEST(TouchDraggingTest, ReportsTheFirstFingersMovementByPhase) {
  DragScene s;
  s.Frame();
  EXPECT_FLOAT_EQ(s.drag->speedModifier, 0.01f);

  engine::InputFeed::TouchDown(0, {100, 100});
  s.Frame();  // began: nothing yet
  EXPECT_EQ(s.drag->drag_X, 0.0f);
  EXPECT_EQ(s.drag->drag_XCannon, 0.0f);

  engine::InputFeed::TouchMove(0, {130, 99.5f});
  s.Frame();  // moved: raw pixels for the cannon, clamped for the rest
  EXPECT_FLOAT_EQ(s.drag->drag_XCannon, 30.0f);
  EXPECT_FLOAT_EQ(s.drag->drag_yCannon, -0.5f);
  EXPECT_FLOAT_EQ(s.drag->drag_X, 1.0f);
  EXPECT_FLOAT_EQ(s.drag->drag_y, -0.5f);

  engine::InputFeed::TouchMove(0, {120, 99.5f});
  s.Frame();  // only x moved: y keeps its value
  EXPECT_FLOAT_EQ(s.drag->drag_X, -1.0f);
  EXPECT_FLOAT_EQ(s.drag->drag_y, -0.5f);
  EXPECT_FLOAT_EQ(s.drag->drag_yCannon, 0.0f);

  s.Frame();  // held still: every value stays
  EXPECT_FLOAT_EQ(s.drag->drag_X, -1.0f);
  EXPECT_FLOAT_EQ(s.drag->drag_XCannon, -10.0f);

  engine::InputFeed::TouchUp(0);
  s.Frame();  // ended: still a touch this frame, not a move
  EXPECT_FLOAT_EQ(s.drag->drag_X, -1.0f);
  s.Frame();  // no touch: the clamped drag reads 0, the cannon's stays
  EXPECT_EQ(s.drag->drag_X, 0.0f);
  EXPECT_EQ(s.drag->drag_y, 0.0f);
  EXPECT_FLOAT_EQ(s.drag->drag_XCannon, -10.0f);
}

TEST(TouchDraggingTest, ReportsNothingWhileNotInAction) {
  DragScene s;
  s.drag->isAction = false;
  s.drag->drag_X = 0.5f;
  engine::InputFeed::TouchDown(0, {100, 100});
  s.Frame();
  engine::InputFeed::TouchMove(0, {150, 100});
  s.Frame();
  EXPECT_EQ(s.drag->drag_X, 0.0f);
  EXPECT_EQ(s.drag->drag_XCannon, 0.0f);
}

}  // namespace
