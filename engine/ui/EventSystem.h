#pragma once
// Delivers this frame's pointer presses to the UI, at step 4 of the frame right
// after input is latched and before any Update: a press that begins on a
// button, joystick, scroll view or a raycast-target image is taken by the UI
// (Input::pointerOverUi, Touch::overUi) and so is not a tap on the world.
//
// The control hit is the top-most one under the pointer: canvases in
// sortingOrder, then later siblings and children over earlier ones (the order
// they are drawn in). Inactive objects and disabled components are not hit. The
// press then belongs to the nearest button, joystick or scroll view at or above
// the object hit, which follows the pointer until it goes up.
//
// A press on a button that slides more than 40 canvas units leaves the button
// (no click): inside a scroll view it scrolls the view; outside windows it
// becomes the press of the stick that takes slides (Joystick::takesSlides), as
// if it had begun there, so a thumb that lands on a button still walks.
//
// Pointers are the touches when any finger is down, else the mouse. The
// keyboard's movement keys work every stick that no finger holds (see
// Joystick::KeyboardDrive).

#include "engine/math/Math.h"

namespace engine {

class Component;
class Scene;

class EventSystem {
 public:
  static void Process(Scene& scene);
  // The component (Button, Joystick, ScrollView or Image) under a screen point,
  // or nullptr: for tests and tools.
  static Component* HitTest(Scene& scene, Vec2 screenPoint);
  // Drops every press in progress (a new Runtime starts clean).
  static void Reset();

 private:
  static void DriveSticksByKeys(Scene& scene);
};

}  // namespace engine
