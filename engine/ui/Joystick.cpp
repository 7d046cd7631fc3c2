/*
 * Turns pointer positions or keyboard axes into input_, a vector no longer than 1 apart from
 * rounding, and moves the handle to match. PointerDown fixes centre_ and then runs Drag, which
 * measures later points from that centre; PointerUp zeroes the value. While held_ is set,
 * KeyboardDrive does nothing, so a finger wins over the keys. Snapping happens only when an axis
 * is read, so input_ and the handle keep the unsnapped direction.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

void Joystick::OnDisable() {
  PointerUp();
  keyboardHeld_ = false;
}

float Joystick::Horizontal() const {
  return snapX ? Snap(input_.x, true) : input_.x;
}

float Joystick::Vertical() const {
  return snapY ? Snap(input_.y, false) : input_.y;
}

float Joystick::Snap(float value, bool horizontal) const {
  // A non-zero component also gives input_ a non-zero length, which the division below relies on.
  if (value == 0.0f) return 0.0f;
  const float sign = value > 0.0f ? 1.0f : -1.0f;
  if (axisOptions != AxisOptions::Both) return sign;
  // Angle between the stick and straight up, 0..180 degrees.
  const float angle = std::acos(std::clamp(input_.y / glm::length(input_), -1.0f, 1.0f)) * kRad2Deg;
  // For input_ (0.3, 0.95) the angle is about 17.5 degrees, so horizontal reads 0 and vertical
  // reads 1.
  if (horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
  return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
}

void Joystick::PointerDown(Vec2 screenPoint) {
  // Saved only when no press is in progress: a second press would otherwise record the already
  // shifted background as its resting place.
  if (background && !held_) restPosition_ = background->anchoredPosition;
  held_ = true;
  keyboardHeld_ = false;
  if (background) {
    if (floating) {
      // Move the background so its centre lands under the finger.
      const Rect r = background->ScreenRect();
      const Vec2 scale = background->screenScale();
      if (scale.x > 0.0f && scale.y > 0.0f)
        background->anchoredPosition += (screenPoint - r.center()) / scale;
      // The finger itself becomes the centre, so the closing Drag reads (0, 0) until the finger
      // moves.
      centre_ = screenPoint;
    } else {
      centre_ = background->ScreenRect().center();
    }
  } else {
    centre_ = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->ScreenRect().center()
                                            : screenPoint;
  }
  Drag(screenPoint);
}

float Joystick::Radius() const {
  if (background) return background->ScreenRect().width * 0.5f * handleRange;
  if (auto* rt = GetComponent<RectTransform>())
    return std::min(rt->ScreenRect().width, rt->ScreenRect().height) * 0.5f * handleRange;
  return 0.0f;
}

void Joystick::PlaceHandle(Vec2 value, float radius) {
  if (handle && background) {
    // The handle is a child of the background, in its canvas units.
    const Vec2 scale = background->screenScale();
    handle->anchoredPosition = scale.x > 0.0f ? value * radius / scale : Vec2(0.0f);
  }
}

void Joystick::KeyboardDrive(Vec2 axes) {
  if (held_) return;  // a finger has the stick
  if (axes == Vec2(0.0f)) {
    if (!keyboardHeld_) return;
    keyboardHeld_ = false;
    input_ = Vec2(0.0f);
    if (handle) handle->anchoredPosition = Vec2(0.0f);
    return;
  }
  keyboardHeld_ = true;
  Vec2 v = axes;
  if (axisOptions == AxisOptions::Horizontal)
    v.y = 0.0f;
  else if (axisOptions == AxisOptions::Vertical)
    v.x = 0.0f;
  const float length = glm::length(v);
  v = length > 0.0f ? v / length : Vec2(0.0f);
  input_ = v;
  PlaceHandle(v, Radius());
}

void Joystick::Drag(Vec2 screenPoint) {
  if (!held_) return;
  const float radius = Radius();
  Vec2 v = radius > 0.0f ? (screenPoint - centre_) / radius : Vec2(0.0f);
  if (axisOptions == AxisOptions::Horizontal)
    v.y = 0.0f;
  else if (axisOptions == AxisOptions::Vertical)
    v.x = 0.0f;
  const float length = glm::length(v);
  // The second test also catches NaN, and a zero length when deadZone is 0. With a radius of 100
  // pixels and the default deadZone, 5 pixels reads 0 and 150 pixels reads 1.
  if (length < deadZone || !(length > 0.0f))
    v = Vec2(0.0f);
  else if (length > 1.0f)
    v /= length;
  input_ = v;
  PlaceHandle(v, radius);
}

void Joystick::PointerUp() {
  held_ = false;
  input_ = Vec2(0.0f);
  if (handle) handle->anchoredPosition = Vec2(0.0f);
  if (background && floating) background->anchoredPosition = restPosition_;
}

}  // namespace engine
