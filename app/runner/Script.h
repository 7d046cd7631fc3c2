#pragma once
// A scenario script for the headless runner: actions applied at the start of
// their frame, before that frame's fixed steps.
//
//   {"actions": [{"frame": 12, "tap": "Canvas/IdleButton"}, ...]}

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace driftwood {

// A script that cannot be used; the message names the action and what is wrong.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace action {
struct Tap {
  std::string path;
};
// "PATH:Type.Method" with its arguments: "arg" for one, "args" for a list.
struct Call {
  std::string path;
  std::string type;
  std::string method;
  nlohmann::json arg;   // null when absent
  nlohmann::json args;  // null when absent
};
// "PATH:Type.field" or "asset:Name.field".
struct Set {
  bool asset = false;
  std::string path;  // object path, or the asset's name
  std::string type;  // component type; empty for an asset
  std::string field;
  nlohmann::json value;
};
struct Touch {
  int finger = 0;
  std::string phase;  // began, moved, stationary, ended, cancelled
  float x = 0.0f;
  float y = 0.0f;
};
struct Pointer {
  bool down = false;
  std::optional<std::pair<float, float>> position;
};
struct Key {
  std::string name;
  bool down = true;
};
struct Joystick {
  float x = 0.0f;
  float y = 0.0f;
};
// Puts an object (and its rigid body, at rest) at a world pose.
struct Place {
  std::string path;
  std::array<float, 3> position{};
  std::optional<std::array<float, 3>> rotation;  // Euler degrees
};
struct TimeScale {
  float scale = 1.0f;
};
struct Reload {};
struct Quit {};
}  // namespace action

using ScriptAction = std::variant<action::Tap, action::Call, action::Set, action::Touch,
                                  action::Pointer, action::Key, action::Joystick, action::Place,
                                  action::TimeScale, action::Reload, action::Quit>;

struct TimedAction {
  int frame = 1;
  ScriptAction action;
};

class Script {
 public:
  // Limits of a script file: far beyond any scenario, well within memory and stack.
  static constexpr uintmax_t kMaxFileBytes = 64u * 1024 * 1024;
  static constexpr int kMaxDepth = 256;

  // Throws ScriptError naming the action index and the problem.
  static Script Parse(const nlohmann::json& document);
  static Script ParseText(const std::string& text);
  static Script Load(const std::string& file);

  // Actions in frame order; actions of one frame keep their order in the file.
  const std::vector<TimedAction>& actions() const { return actions_; }

 private:
  std::vector<TimedAction> actions_;
};

}  // namespace driftwood
