#pragma once
// How input gets in: the front end (from SDL events) or a scenario script calls
// these between frames; Runtime latches the result at step 4 of the next frame
// (Latch), after which Input reads it.
//
// Each press shows for at least one frame: a finger or button that goes down and
// up between two frames is latched as down in the next frame and up in the one
// after, so a quick tap is never lost.

#include <cstdint>

#include "engine/input/Input.h"

namespace engine {

class InputFeed {
 public:
  // Fingers are identified by any non-negative id the caller picks; positions
  // are in pixels with the origin at the bottom left.
  static void TouchDown(int fingerId, Vec2 position);
  static void TouchMove(int fingerId, Vec2 position);
  static void TouchUp(int fingerId);
  static void TouchCancel(int fingerId);

  static void MouseMove(Vec2 position);
  static void MouseDown(Vec2 position);
  static void MouseUp(Vec2 position);

  static void KeyDown(Key key);
  static void KeyUp(Key key);

  // Latches everything fed since the previous call; `unscaledDelta` (seconds)
  // moves the smoothed axes. Called by Runtime at step 4.
  static void Latch(float unscaledDelta);

  // Marks the pointer as taken by the UI for the rest of its press (mouse id
  // is kMouseId). Called by the UI after the latch.
  static constexpr int kMouseId = -1;
  static void ClaimPointer(int pointerId);
  static bool claimed(int pointerId);

  // Forgets every finger, button and key (a new Runtime starts clean).
  static void Reset();
};

}  // namespace engine
