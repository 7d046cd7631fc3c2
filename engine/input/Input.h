#pragma once
// What the player did this frame: touches, the primary pointer, keys and the
// keyboard axes. Everything here is the state latched at step 4 of the frame
// from what InputFeed was given since the previous frame; nothing reads the OS.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};       // pixels, origin at the bottom left of the screen
  Vec2 deltaPosition{0.0f};  // pixels moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
  // The press of this finger began on a UI control (button, joystick, scroll
  // view), so it is not a touch on the world.
  bool overUi = false;
};

enum class Key {
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  A,
  D,
  W,
  S,
  Space,
  Return,
  Escape,
  Count
};

class Input {
 public:
  static int touchCount();
  // Touches in the order their fingers went down; an index out of range gets a
  // log line and a default touch.
  static Touch GetTouch(int index);
  static std::span<const Touch> touches();

  // Button 0 is the primary pointer: the left mouse button or the first touch.
  // Other buttons are never pressed. A held movement key (arrows, WASD) works
  // the on-screen stick like a thumb, so it holds the pointer too (down when the
  // first such key goes down, up when the last comes up), over the UI.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // The first touch's position while a finger is down, else the mouse's (pixels).
  static Vec3 mousePosition();
  // The current press of the primary pointer began on a UI control; true from
  // the frame it went down to the frame it went up. Game code that reacts to
  // taps on the world skips those.
  static bool pointerOverUi();

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);

  // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W).
  // Raw is -1, 0 or 1. The smoothed axis moves toward the raw value at 3 units
  // per second of real time and jumps to 0 when the direction reverses. Any
  // other name reads 0 with one log line per name.
  static float GetAxis(std::string_view axis);
  static float GetAxisRaw(std::string_view axis);
};

}  // namespace engine
