/*
 * Turns the first touch into a clamped and a raw drag.
 */
#include "game/player/TouchDragging.h"

#include <algorithm>

void TouchDragging::Start() {
  speedModifier = 0.01f;
}

void TouchDragging::Update() {
  if (engine::Input::touchCount() == 0 || !isAction) {
    drag_X = 0.0f;
    drag_y = 0.0f;
    return;
  }
  touch = engine::Input::GetTouch(0);
  if (touch.phase != engine::TouchPhase::Moved) return;
  const engine::Vec2 moved = touch.deltaPosition;
  drag_XCannon = moved.x;
  drag_yCannon = moved.y;
  // An axis with no movement keeps its earlier value: (0, -3) and then (5, 0) leaves drag_X at 1
  // and drag_y at -1.
  if (moved.x != 0.0f) drag_X = std::clamp(moved.x, -1.0f, 1.0f);
  if (moved.y != 0.0f) drag_y = std::clamp(moved.y, -1.0f, 1.0f);
}
