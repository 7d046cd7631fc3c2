/*
 * Answers the game's input queries from the one InputState that InputFeed fills. Touches, buttons,
 * keys and axes are refreshed together by a latch, while the mouse position is stored as it
 * arrives. The primary pointer has three sources, the mouse, the first touch and the movement
 * keys, and a button query is true when one of them says so.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/input/InputFeed.h"
#include "engine/input/InputState.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

const Touch* PrimaryTouch() {
  const auto& touches = CurrentInputState().touches;
  return touches.empty() ? nullptr : &touches.front();
}

bool Ending(TouchPhase p) {
  return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

// Key::Count or a larger value reads a shared latch that nothing feeds, instead of indexing past
// the array.
const ButtonLatch& KeyLatch(Key key) {
  static const ButtonLatch none;
  return key < Key::Count ? CurrentInputState().keys[static_cast<size_t>(key)] : none;
}

float Axis(std::string_view axis, bool raw) {
  const InputState& s = CurrentInputState();
  if (axis == "Horizontal") return raw ? s.rawHorizontal : s.horizontal;
  if (axis == "Vertical") return raw ? s.rawVertical : s.vertical;
  auto& unknown = CurrentInputState().unknownAxes;
  // The insert succeeds only the first time a name is seen, so a misspelt axis read every frame
  // logs once.
  if (unknown.insert(std::string(axis)).second)
    Debug::Log("Input axis \"" + std::string(axis) +
               "\" does not exist (known: \"Horizontal\", \"Vertical\")");
  return 0.0f;
}

}  // namespace

int Input::touchCount() {
  return static_cast<int>(CurrentInputState().touches.size());
}

Touch Input::GetTouch(int index) {
  const auto& touches = CurrentInputState().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Debug::Log("Input::GetTouch(" + std::to_string(index) +
               ") out of range: " + std::to_string(touches.size()) + " touches");
    return Touch{};
  }
  return touches[static_cast<size_t>(index)];
}

std::span<const Touch> Input::touches() {
  return CurrentInputState().touches;
}

bool Input::GetMouseButton(int button) {
  if (button != 0) return false;
  const Touch* t = PrimaryTouch();
  const InputState& s = CurrentInputState();
  // An ended touch stays listed for one last frame. It must not count as held there, because
  // GetMouseButtonUp reports it in that same frame.
  return s.mouse.held || (t && !Ending(t->phase)) || s.stickKeys;
}

bool Input::GetMouseButtonDown(int button) {
  if (button != 0) return false;
  const Touch* t = PrimaryTouch();
  const InputState& s = CurrentInputState();
  return s.mouse.down || (t && t->phase == TouchPhase::Began) || s.stickKeysDown;
}

bool Input::GetMouseButtonUp(int button) {
  if (button != 0) return false;
  const Touch* t = PrimaryTouch();
  const InputState& s = CurrentInputState();
  return s.mouse.up || (t && Ending(t->phase)) || s.stickKeysUp;
}

Vec3 Input::mousePosition() {
  // The finger is still listed in its release frame, so a tap handler reading the position then
  // gets the finger's and not the mouse's.
  if (const Touch* t = PrimaryTouch()) return {t->position, 0.0f};
  return {CurrentInputState().mousePosition, 0.0f};
}

bool Input::pointerOverUi() {
  // While a touch is listed it decides alone, whatever the mouse or the keys are doing.
  if (const Touch* t = PrimaryTouch()) return t->overUi;
  // Keys work the stick, a control, as a thumb on it would.
  return InputFeed::claimed(InputFeed::kMouseId) || CurrentInputState().stickKeys;
}

bool Input::GetKey(Key key) {
  return KeyLatch(key).held;
}
bool Input::GetKeyDown(Key key) {
  return KeyLatch(key).down;
}
bool Input::GetKeyUp(Key key) {
  return KeyLatch(key).up;
}

float Input::GetAxis(std::string_view axis) {
  return Axis(axis, false);
}
float Input::GetAxisRaw(std::string_view axis) {
  return Axis(axis, true);
}

}  // namespace engine
