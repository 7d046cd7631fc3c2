#pragma once
// An on-screen stick. The component's own rectangle is the touch area; a press
// that begins inside it takes the pointer. With `floating` on, the background
// (and its handle) jumps to where the finger went down; otherwise the stick's
// centre is the background's centre.
//
// The value is the finger's offset from the centre divided by the radius (half
// the background's width times handleRange), limited to length 1; below
// `deadZone` it reads (0, 0). Snapping an axis turns it into -1, 0 or 1: 0 when
// the stick points within 22.5 degrees of the other axis, else its sign, which
// gives eight directions. Released, the stick reads (0, 0).

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class AxisOptions { Both, Horizontal, Vertical };
BOOST_DESCRIBE_ENUM(AxisOptions, Both, Horizontal, Vertical)

class Joystick : public Component {
 public:
  Ref<RectTransform> background;
  Ref<RectTransform> handle;
  float handleRange = 1.0f;
  float deadZone = 0.1f;
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
  bool floating = true;
  // Takes over a press that began on a button and slid (see EventSystem).
  bool takesSlides = false;

  float Horizontal() const;
  float Vertical() const;
  Vec2 Direction() const { return {Horizontal(), Vertical()}; }
  bool held() const { return held_; }

  void OnDisable() override;

  // Pointer events in screen pixels, delivered by EventSystem.
  void PointerDown(Vec2 screenPoint);
  void Drag(Vec2 screenPoint);
  void PointerUp();
  // The keyboard's raw axes (-1, 0 or 1 each), every frame: while no finger holds
  // the stick, its knob goes where a finger pushing that way to the rim would
  // put it (a diagonal reads (0.71, 0.71)); all keys up, it recentres.
  void KeyboardDrive(Vec2 axes);
  bool keyboardHeld() const { return keyboardHeld_; }

 private:
  float Snap(float value, bool horizontal) const;
  // Screen pixels from the centre to the rim.
  float Radius() const;
  void PlaceHandle(Vec2 value, float radius);

  Vec2 input_{0.0f};
  Vec2 centre_{0.0f};  // screen pixels
  Vec2 restPosition_{0.0f};
  bool held_ = false;
  bool keyboardHeld_ = false;

  BOOST_DESCRIBE_CLASS(Joystick, (),
                       (background, handle, handleRange, deadZone, axisOptions, snapX, snapY,
                        floating, takesSlides),
                       (), ())
};

}  // namespace engine
