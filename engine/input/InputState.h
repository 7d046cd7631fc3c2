#pragma once
// Shared between InputFeed (which writes it) and Input (which reads it); not for
// game code.

#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

// A button that must show each change for at least one frame.
struct ButtonLatch {
  std::deque<bool> pending;  // presses (true) and releases fed since the latch
  bool rawHeld = false;      // as fed, for ignoring repeats
  bool held = false;
  bool down = false;
  bool up = false;

  void Feed(bool press) {
    if (press == rawHeld) return;
    rawHeld = press;
    pending.push_back(press);
  }
  // At most one change per frame; a release that follows a press in the same
  // interval waits for the next frame.
  void Latch() {
    down = up = false;
    if (pending.empty()) return;
    held = pending.front();
    pending.pop_front();
    (held ? down : up) = true;
  }
};

struct RawFinger {
  int id = 0;
  Vec2 position{0.0f};
  bool released = false;
  bool cancelled = false;
};

struct InputState {
  std::vector<RawFinger> fingers;  // in the order they went down
  std::vector<Touch> touches;      // latched
  ButtonLatch mouse;
  Vec2 mousePosition{0.0f};
  std::array<ButtonLatch, static_cast<size_t>(Key::Count)> keys;
  float horizontal = 0.0f;  // smoothed
  float vertical = 0.0f;
  float rawHorizontal = 0.0f;
  float rawVertical = 0.0f;
  // A movement key (arrows, WASD) is held: the keyboard works the on-screen stick
  // like a thumb, so it also holds the primary pointer.
  bool stickKeys = false;
  bool stickKeysDown = false;
  bool stickKeysUp = false;
  std::set<int> claimed;        // pointers whose press the UI took
  std::set<int> releaseClaims;  // claims to drop at the next latch
  std::set<std::string, std::less<>> unknownAxes;
};

InputState& CurrentInputState();

}  // namespace engine
