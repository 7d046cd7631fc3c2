/*
 * Replays a parsed script against a running game, one frame at a time. The owner calls Apply with
 * a frame number before stepping that frame; Apply walks a cursor through the frame-ordered
 * actions and hands each to Do, which picks the handler by the variant's type. Taps, touches,
 * keys, the pointer and the stick become input feed events, while calls and field changes are
 * resolved by name through the scene and the type registry. A tap's lift and the stick's first
 * move wait in members for the next Apply, so frames must be passed in increasing order.
 */
#include "app/runner/ScriptPlayer.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Content.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ContentError.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

namespace driftwood {

namespace {

// Fingers the script uses for its own presses, clear of the ones it feeds.
constexpr int kTapFinger = 1000;
// Differs from kTapFinger so that a tap can go down and up while the stick is still held.
constexpr int kJoystickFinger = 1001;

std::string Where(const std::string& path) {
  return "\"" + path + "\"";
}

}  // namespace

ScriptPlayer::ScriptPlayer(const Script& script, engine::Runtime& runtime, engine::Content& content)
    : script_(script), runtime_(runtime), content_(content) {
  // Actions are in frame order: the first quit ends the run.
  for (const TimedAction& a : script_.actions()) {
    if (std::holds_alternative<action::Quit>(a.action)) {
      quitFrame_ = a.frame;
      break;
    }
  }
}

// Input left over from the previous frame goes in first, then this frame's actions. A tap at frame
// 12 is pressed by Apply(12) and lifted by Apply(13), so the game steps once with the finger down.
void ScriptPlayer::Apply(int frame) {
  // Lifting before the new actions leaves the shared tap finger free for a tap in this frame.
  for (int finger : releaseNextFrame_) engine::InputFeed::TouchUp(finger);
  releaseNextFrame_.clear();
  // Sent ahead of this frame's actions, so a joystick action among them moves or lifts the thumb
  // after it.
  if (joystickMove_) engine::InputFeed::TouchMove(kJoystickFinger, *joystickMove_);
  joystickMove_.reset();
  const auto& actions = script_.actions();
  while (next_ < actions.size() && actions[next_].frame <= frame) {
    // Actions of a frame that was not passed in are stepped over, not applied late: going from
    // Apply(3) to Apply(5) drops those of frame 4.
    if (actions[next_].frame == frame) {
      try {
        Do(actions[next_].action);
      } catch (const engine::ContentError& e) {
        // Errors from resolving names or reading values gain the frame number here. A ScriptError
        // thrown by a handler passes through as it is.
        throw ScriptError("frame " + std::to_string(frame) + ": " + e.problem() +
                          (e.jsonPath().empty() ? "" : " (at " + e.jsonPath() + ")"));
      }
    }
    // Not reached when an action throws: next_ then still points at the one that failed.
    ++next_;
  }
}

bool ScriptPlayer::QuitsAt(int frame) const {
  return quitFrame_ && frame == *quitFrame_;
}

void ScriptPlayer::Do(const ScriptAction& a) {
  // An action type added to the variant without a line here would compile and do nothing.
  std::visit(
      [this](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, action::Tap>) Tap(v);
        if constexpr (std::is_same_v<T, action::Call>) Call(v);
        if constexpr (std::is_same_v<T, action::Set>) Set(v);
        if constexpr (std::is_same_v<T, action::Touch>) Touch(v);
        if constexpr (std::is_same_v<T, action::Pointer>) Pointer(v);
        if constexpr (std::is_same_v<T, action::Key>) Key(v);
        if constexpr (std::is_same_v<T, action::Joystick>) Joystick(v);
        if constexpr (std::is_same_v<T, action::Place>) Place(v);
        if constexpr (std::is_same_v<T, action::TimeScale>) engine::Time::SetTimeScale(v.scale);
        // No object pointers are kept between actions, so those after a reload look their objects
        // up afresh.
        if constexpr (std::is_same_v<T, action::Reload>) content_.ReloadScene();
        // Quit is handled before its frame starts (QuitsAt).
      },
      a);
}

void ScriptPlayer::Tap(const action::Tap& tap) {
  engine::GameObject* object = runtime_.scene().Find(tap.path);
  if (!object) throw ScriptError("tap: no object at " + Where(tap.path));
  auto* button = object->GetComponent<engine::Button>();
  auto* rect = object->GetComponent<engine::RectTransform>();
  if (!button || !rect) throw ScriptError("tap: " + Where(tap.path) + " is not a UI button");
  // A hidden or disabled button ignores the finger rather than passing it on.
  if (!button->IsInteractable()) return;
  // The press goes in at the centre of the button's rectangle on screen, not to the button itself;
  // the next Apply lifts it.
  engine::InputFeed::TouchDown(kTapFinger, rect->ScreenRect().center());
  releaseNextFrame_.push_back(kTapFinger);
}

void ScriptPlayer::Call(const action::Call& call) {
  if (!runtime_.scene().Find(call.path))
    throw ScriptError("call: no object at " + Where(call.path));
  engine::ContentReadContext ctx = Context();
  engine::Component& target = ctx.FindComponent(call.path + ":" + call.type);
  const auto* entry = content_.registry().Find(call.type);
  if (!entry || !entry->bind) {
    throw ScriptError("call: unknown component type \"" + call.type + "\"");
  }
  // An argument the script left out is held as null JSON and handed on as a null pointer. The
  // pointers lead into `call`, which outlives the bound call.
  const engine::BoundCall bound =
      ctx.BindCall(target, call.method,
                   {call.arg.is_null() ? nullptr : &call.arg,
                    call.args.is_null() ? nullptr : &call.args, "call"});
  // Work put off while binding is run before the method is entered, not after.
  ctx.RunDeferred();
  engine::Guarded("a script call", [&] { bound.Call(target); });
}

void ScriptPlayer::Set(const action::Set& set) {
  engine::ContentReadContext ctx = Context();
  ctx.AllowRuntimeFields();
  // The type's ordinary content reader takes an object of fields, so the single change is wrapped
  // as one: field "speed" with value 5 becomes {"speed": 5}.
  const nlohmann::json fields = {{set.field, set.value}};
  if (set.asset) {
    engine::DataAsset* asset = content_.assets().FindDataAsset(set.path);
    if (!asset) throw ScriptError("set: no data asset called \"" + set.path + "\"");
    // typeid of the dereferenced pointer gives the asset's own derived type, which is what the
    // registry is searched for.
    const auto* entry = content_.registry().Find(std::type_index(typeid(*asset)));
    if (!entry) throw ScriptError("set: \"" + set.path + "\" has no described fields");
    entry->read(entry->fromAsset(*asset), fields, ctx);
  } else {
    if (!runtime_.scene().Find(set.path)) throw ScriptError("set: no object at " + Where(set.path));
    engine::Component& target = ctx.FindComponent(set.path + ":" + set.type);
    const auto* entry = content_.registry().Find(set.type);
    if (!entry) throw ScriptError("set: unknown component type \"" + set.type + "\"");
    entry->read(entry->fromComponent(target), fields, ctx);
  }
  // Both branches end here, so nothing the reader put off is left when ctx goes away.
  ctx.RunDeferred();
}

// Reads a script's values like content of the active scene: paths start at its roots.
engine::ContentReadContext ScriptPlayer::Context() const {
  // Built anew for each call or set: it sees the roots as they are at that moment, and the runtime
  // fields allowed by Set do not carry over to Call.
  engine::ContentReadContext ctx("script", content_.registry(), &content_.assets());
  std::vector<engine::GameObject*> roots;
  for (engine::Transform* t : runtime_.scene().roots()) roots.push_back(&t->gameObject());
  ctx.SetRoots(std::move(roots));
  return ctx;
}

void ScriptPlayer::Touch(const action::Touch& touch) {
  const engine::Vec2 at{touch.x, touch.y};
  // A phase other than the five handled here sends nothing. Ended and cancelled do not use the
  // position.
  if (touch.phase == "began") engine::InputFeed::TouchDown(touch.finger, at);
  if (touch.phase == "moved" || touch.phase == "stationary") {
    engine::InputFeed::TouchMove(touch.finger, at);
  }
  if (touch.phase == "ended") engine::InputFeed::TouchUp(touch.finger);
  if (touch.phase == "cancelled") engine::InputFeed::TouchCancel(touch.finger);
}

void ScriptPlayer::Pointer(const action::Pointer& pointer) {
  // The position is remembered, so an action without one presses or releases where the pointer
  // last was, or at (0, 0) if none was given yet.
  if (pointer.position) pointer_ = {pointer.position->first, pointer.position->second};
  engine::InputFeed::MouseMove(pointer_);
  if (pointer.down) {
    engine::InputFeed::MouseDown(pointer_);
  } else {
    engine::InputFeed::MouseUp(pointer_);
  }
}

void ScriptPlayer::Key(const action::Key& key) {
  // Names are matched exactly, case included. A key added here belongs in the error text below
  // too.
  static const std::pair<const char*, engine::Key> kKeys[] = {
      {"LeftArrow", engine::Key::LeftArrow},
      {"RightArrow", engine::Key::RightArrow},
      {"UpArrow", engine::Key::UpArrow},
      {"DownArrow", engine::Key::DownArrow},
      {"A", engine::Key::A},
      {"D", engine::Key::D},
      {"W", engine::Key::W},
      {"S", engine::Key::S},
      {"Space", engine::Key::Space},
      {"Return", engine::Key::Return},
      {"Escape", engine::Key::Escape}};
  for (const auto& [name, k] : kKeys) {
    if (key.name == name) {
      key.down ? engine::InputFeed::KeyDown(k) : engine::InputFeed::KeyUp(k);
      return;
    }
  }
  throw ScriptError("key: unknown key \"" + key.name +
                    "\" (LeftArrow, RightArrow, UpArrow, DownArrow, A, D, W, S, Space, Return, "
                    "Escape)");
}

// Holds the stick like a thumb would: down at the centre of its area, then
// offset by the direction times its radius; [0, 0] lifts the thumb.
void ScriptPlayer::Place(const action::Place& place) {
  engine::GameObject* object = runtime_.scene().Find(place.path);
  if (!object) throw ScriptError("place: no object at " + Where(place.path));
  engine::Transform& t = object->transform();
  const auto& [x, y, z] = place.position;
  t.SetPosition({x, y, z});
  if (place.rotation) {
    const auto& [rx, ry, rz] = *place.rotation;
    t.SetEulerAngles({rx, ry, rz});
  }
  // The body is teleported with its object; it starts there at rest.
  if (auto* body = object->GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(engine::Vec3{0.0f});
    body->SetAngularVelocity(engine::Vec3{0.0f});
  }
}

void ScriptPlayer::Joystick(const action::Joystick& joystick) {
  auto* stick = runtime_.scene().FindObjectOfType<engine::Joystick>();
  if (!stick) throw ScriptError("joystick: the scene has no active joystick");
  const engine::Vec2 direction{joystick.x, joystick.y};
  if (direction == engine::Vec2{0.0f}) {
    // joystickCentre_ is set only while the thumb is down, so centring a stick that is not held
    // sends no stray lift.
    if (joystickCentre_) engine::InputFeed::TouchUp(kJoystickFinger);
    joystickCentre_.reset();
    return;
  }
  auto* area = stick->GetComponent<engine::RectTransform>();
  if (!area) throw ScriptError("joystick: the joystick has no rectangle");
  const engine::RectTransform* background = stick->background.get();
  // Half the width of the background, or of the whole area without one, scaled by the handle's
  // range: 200 wide with a range of 0.5 gives 50 pixels for a direction of length 1.
  const float radius = (background ? background->ScreenRect().width : area->ScreenRect().width) /
                       2 * stick->handleRange;
  if (joystickCentre_) {
    // Measured from where the thumb landed, not from the area's present centre, so the offset
    // stays true to the first touch.
    engine::InputFeed::TouchMove(kJoystickFinger, *joystickCentre_ + direction * radius);
    return;
  }
  // The thumb lands this frame and moves the next, as a real one would.
  joystickCentre_ = area->ScreenRect().center();
  engine::InputFeed::TouchDown(kJoystickFinger, *joystickCentre_);
  joystickMove_ = *joystickCentre_ + direction * radius;
}

}  // namespace driftwood
