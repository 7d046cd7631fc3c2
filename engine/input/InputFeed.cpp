/*
 * Turns raw events into per-frame input. The feed calls only record: fingers as flagged entries,
 * buttons and keys as queued changes. Latch then compares the fingers with the previous frame's
 * touches to find their phases, advances the queues, and derives the axes and stick state. UI
 * claims are added after a latch, last until the press ends, and are dropped at the start of the
 * latch that follows its final frame.
 */
#include "engine/input/InputFeed.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputState.h"

namespace engine {

// Built on first use, so no caller depends on the initialisation order of statics.
InputState& CurrentInputState() {
  static InputState state;
  return state;
}

namespace {

RawFinger* FindFinger(int id) {
  auto& fingers = CurrentInputState().fingers;
  auto it = std::find_if(fingers.begin(), fingers.end(), [id](const RawFinger& f) {
    // Lifted fingers are skipped, so a new press that reuses the id gets its own entry.
    return f.id == id && !f.released && !f.cancelled;
  });
  return it == fingers.end() ? nullptr : &*it;
}

const Touch* FindTouch(const std::vector<Touch>& touches, int id) {
  for (const Touch& t : touches) {
    if (t.fingerId == id) return &t;
  }
  return nullptr;
}

float AxisStep(float current, float raw, float delta) {
  constexpr float kSensitivity = 3.0f;  // units per second
  // Only a reversal snaps to zero. With delta 0.1, going from 0.6 toward -1 gives 0 and then -0.3,
  // while releasing the key eases 0.6 down to 0.3.
  if (raw != 0.0f && current != 0.0f && (raw > 0.0f) != (current > 0.0f)) current = 0.0f;
  return MoveTowards(current, raw, kSensitivity * delta);
}

}  // namespace

void InputFeed::TouchDown(int fingerId, Vec2 position) {
  // A repeated down for a finger already held only moves it, which avoids a duplicate entry.
  if (RawFinger* f = FindFinger(fingerId)) {
    f->position = position;
    return;
  }
  CurrentInputState().fingers.push_back({fingerId, position});
}

void InputFeed::TouchMove(int fingerId, Vec2 position) {
  if (RawFinger* f = FindFinger(fingerId)) f->position = position;
}

void InputFeed::TouchUp(int fingerId) {
  if (RawFinger* f = FindFinger(fingerId)) f->released = true;
}

void InputFeed::TouchCancel(int fingerId) {
  if (RawFinger* f = FindFinger(fingerId)) f->cancelled = true;
}

void InputFeed::MouseMove(Vec2 position) {
  CurrentInputState().mousePosition = position;
}
void InputFeed::MouseDown(Vec2 position) {
  CurrentInputState().mousePosition = position;
  CurrentInputState().mouse.Feed(true);
}
void InputFeed::MouseUp(Vec2 position) {
  CurrentInputState().mousePosition = position;
  CurrentInputState().mouse.Feed(false);
}

void InputFeed::KeyDown(Key key) {
  if (key < Key::Count) CurrentInputState().keys[static_cast<size_t>(key)].Feed(true);
}
void InputFeed::KeyUp(Key key) {
  if (key < Key::Count) CurrentInputState().keys[static_cast<size_t>(key)].Feed(false);
}

void InputFeed::Latch(float unscaledDelta) {
  InputState& s = CurrentInputState();

  // Claims of presses that ended last frame end now.
  for (int id : s.releaseClaims) s.claimed.erase(id);
  s.releaseClaims.clear();

  const std::vector<Touch> previous = std::move(s.touches);
  s.touches.clear();
  std::vector<RawFinger> keep;
  for (const RawFinger& f : s.fingers) {
    const Touch* before = FindTouch(previous, f.id);
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    // An id whose last touch had ended is being reused, so it begins afresh with a zero delta
    // instead of jumping from the old position.
    if (!before || before->phase == TouchPhase::Ended || before->phase == TouchPhase::Canceled) {
      // A finger that went down and up between two frames still begins here and
      // ends in the next frame.
      t.phase = TouchPhase::Began;
      keep.push_back(f);
    } else {
      // Moves between latches collapse into one: (10, 10) to (15, 12) to (20, 10) reports (10, 0).
      t.deltaPosition = f.position - before->position;
      if (f.cancelled)
        t.phase = TouchPhase::Canceled;
      else if (f.released)
        t.phase = TouchPhase::Ended;
      else
        t.phase = t.deltaPosition == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
      if (!f.cancelled && !f.released) keep.push_back(f);
    }
    s.touches.push_back(t);
  }
  s.fingers = std::move(keep);

  // Has to run before the axes and stick state below, which read the held flags updated here.
  s.mouse.Latch();
  for (ButtonLatch& k : s.keys) k.Latch();

  auto held = [&s](Key k) { return s.keys[static_cast<size_t>(k)].held; };
  // Each direction counts 0 or 1 however many of its keys are held, and opposites cancel: Right
  // with D gives 1, Right with A gives 0.
  const float rawH = static_cast<float>((held(Key::RightArrow) || held(Key::D)) -
                                        (held(Key::LeftArrow) || held(Key::A)));
  const float rawV = static_cast<float>((held(Key::UpArrow) || held(Key::W)) -
                                        (held(Key::DownArrow) || held(Key::S)));
  s.rawHorizontal = rawH;
  s.rawVertical = rawV;
  s.horizontal = AxisStep(s.horizontal, rawH, unscaledDelta);
  // Taken from the keys and not from the axes, so opposite keys still hold the pointer while the
  // axis reads 0.
  const bool stickKeys = held(Key::RightArrow) || held(Key::D) || held(Key::LeftArrow) ||
                         held(Key::A) || held(Key::UpArrow) || held(Key::W) ||
                         held(Key::DownArrow) || held(Key::S);
  // Both edges compare with the previous latch, so they must be worked out before stickKeys is
  // overwritten.
  s.stickKeysDown = stickKeys && !s.stickKeys;
  s.stickKeysUp = !stickKeys && s.stickKeys;
  s.stickKeys = stickKeys;
  s.vertical = AxisStep(s.vertical, rawV, unscaledDelta);

  for (Touch& t : s.touches) {
    // The touches were rebuilt above, so the flag is restored from the claims, which outlive a
    // frame.
    t.overUi = s.claimed.count(t.fingerId) > 0;
    if (t.overUi && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled))
      s.releaseClaims.insert(t.fingerId);
  }
  // Scheduled and not erased here, so pointerOverUi still answers true in the release frame.
  if (s.mouse.up && s.claimed.count(kMouseId)) s.releaseClaims.insert(kMouseId);
}

void InputFeed::ClaimPointer(int pointerId) {
  InputState& s = CurrentInputState();
  s.claimed.insert(pointerId);
  for (Touch& t : s.touches) {
    if (t.fingerId == pointerId) {
      t.overUi = true;
      // Latch has already looked for ended presses this frame, so a claim arriving on a press's
      // last frame must schedule its own release, or it would stay and mark the next press too.
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
        s.releaseClaims.insert(pointerId);
    }
  }
  if (pointerId == kMouseId && s.mouse.up) s.releaseClaims.insert(kMouseId);
}

bool InputFeed::claimed(int pointerId) {
  return CurrentInputState().claimed.count(pointerId) > 0;
}

void InputFeed::Reset() {
  InputState& s = CurrentInputState();
  // The cursor position survives, since a new one comes only with the next mouse event.
  const Vec2 mouse = s.mousePosition;
  s = InputState();
  s.mousePosition = mouse;
}

}  // namespace engine
