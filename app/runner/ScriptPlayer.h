#pragma once
// Applies a scenario script's actions at the start of their frames, as a player
// and a designer would: taps and touches go in through the input feed, calls and
// field changes through reflection.

#include <optional>
#include <vector>

#include "app/runner/Script.h"
#include "engine/assets/ContentReadContext.h"
#include "engine/math/Math.h"

namespace engine {
class Content;
class Runtime;
}  // namespace engine

namespace driftwood {

class ScriptPlayer {
 public:
  ScriptPlayer(const Script& script, engine::Runtime& runtime, engine::Content& content);

  // Applies every action of `frame` (call before stepping that frame). Throws
  // ScriptError when an action names something that does not exist.
  void Apply(int frame);
  // True when `frame` has a quit action: the run ends before that frame.
  bool QuitsAt(int frame) const;

 private:
  void Do(const ScriptAction& action);
  void Tap(const action::Tap& tap);
  void Call(const action::Call& call);
  void Set(const action::Set& set);
  void Touch(const action::Touch& touch);
  void Pointer(const action::Pointer& pointer);
  void Key(const action::Key& key);
  void Joystick(const action::Joystick& joystick);
  void Place(const action::Place& place);
  engine::ContentReadContext Context() const;

  const Script& script_;
  engine::Runtime& runtime_;
  engine::Content& content_;
  size_t next_ = 0;
  std::vector<int> releaseNextFrame_;  // fingers of taps, lifted one frame later
  engine::Vec2 pointer_{0.0f};
  std::optional<engine::Vec2> joystickCentre_;
  std::optional<engine::Vec2> joystickMove_;
  std::optional<int> quitFrame_;
};

}  // namespace driftwood
