/*
 * Turns a horizontal drag into calls to RotateRightLeft. Start works out the band once from the
 * screen size, and Update goes through its gates before it reads the drag. firstPoint carries the
 * finger's position from frame to frame, so each turn covers only the newest movement.
 */
#include "game/camera/TouchCameraRotation.h"

#include <cmath>

#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

void TouchCameraRotation::Start() {
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  // A 1080 by 1920 screen gives y = 840 / 2 - 100 = 320, so the band runs from 320 to 1400.
  Menu1 = {0.0f, static_cast<float>((h - w) / 2 - 100), static_cast<float>(w), 1080.0f};
}

float TouchCameraRotation::FilterGyroValues(float axis) {
  return axis >= -0.5f && axis <= 0.5f ? 0.0f : axis;
}

bool TouchCameraRotation::OnPhone() {
  switch (engine::Application::platform()) {
    case engine::Platform::Android:
    case engine::Platform::IPhone:
    case engine::Platform::Web:  // the browser build is the phone build
      return true;
    default:
      return false;
  }
}

void TouchCameraRotation::Update() {
  if (!OnPhone()) return;
  const int n = engine::Input::touchCount();
  // touchNo is checked against the touch count here, before it is used as an index.
  if (n == 0 || isMouse || touchNo < 0 || touchNo >= n) return;
  const engine::Vec2 p = engine::Input::GetTouch(touchNo).position;
  const bool inside =
      p.x > Menu1.x && p.x < Menu1.x + Menu1.width && p.y > Menu1.y && p.y < Menu1.y + Menu1.height;
  if (!inside) return;
  const engine::Touch finger = engine::Input::GetTouch(0);
  if (finger.phase == engine::TouchPhase::Began) firstPoint = {finger.position, 0.0f};
  if (finger.phase == engine::TouchPhase::Moved) {
    float dx = finger.position.x - firstPoint.x;
    if (dx >= -0.5f && dx <= 0.5f) dx = 0.0f;
    RotateRightLeft(sensitivity * dx);
    firstPoint = {finger.position, 0.0f};
  }
}
