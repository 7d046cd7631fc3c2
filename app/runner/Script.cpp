/*
 * Turns a JSON scenario into a list of typed actions ordered by frame, or throws ScriptError
 * saying what is wrong. Load checks and reads the file, ParseText turns its text into JSON under a
 * depth limit, and Parse checks each entry's frame and hands the entry to ParseAction, which
 * builds the action. Everything is checked before a script is returned, so a bad action late in
 * the list stops the run at its start and not halfway through. The helpers take the action's index
 * only to name it in the message.
 */
#include "app/runner/Script.h"

#include <cmath>
#include <limits>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace driftwood {

namespace {

using nlohmann::json;

// `index` counts from 0 in the order of the file, before sorting, so an author can find the entry
// by counting down the list.
[[noreturn]] void Fail(size_t index, const std::string& what) {
  throw ScriptError("script action " + std::to_string(index) + ": " + what);
}

// A number the game's floats can hold: beyond them it would become infinity.
bool FitsFloat(const json& n) {
  // The type test must come first: get<double>() throws the library's own exception on a string or
  // an object. The comparison is made in double, where 1e39 is still finite and can be seen to be
  // too large.
  return n.is_number() &&
         std::fabs(n.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Tests the type apart from the range, so that a string and a number such as 1e39 get different
// messages.
float Number(const json& value, size_t index, const char* name) {
  if (!value.is_number()) Fail(index, std::string("\"") + name + "\" must be a number");
  if (!FitsFloat(value)) {
    Fail(index, std::string("\"") + name + "\" is beyond the range of a float (3.4e38)");
  }
  return value.get<float>();
}

std::array<float, 3> Vector3(const json& value, size_t index, const char* name) {
  const auto finite = FitsFloat;
  // The size is tested before the elements are read, and FitsFloat also refuses an element that is
  // no number, so one message serves every wrong shape.
  if (!value.is_array() || value.size() != 3 || !finite(value[0]) || !finite(value[1]) ||
      !finite(value[2])) {
    Fail(index, std::string("\"") + name + "\" must be [x, y, z], three finite numbers");
  }
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

std::pair<float, float> Position(const json& value, size_t index) {
  // Only the shape is tested here; Number below then refuses an entry too large for a float, with
  // its own message.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    Fail(index, "\"position\" must be [x, y] in screen pixels");
  }
  return {Number(value[0], index, "position"), Number(value[1], index, "position")};
}

// "Path/To/Obj:Type.member" -> (path, type, member). The path may hold ':' only
// before the last one.
void SplitTarget(const std::string& text, size_t index, const char* what, std::string& path,
                 std::string& type, std::string& member) {
  // Both are searched from the end: in "UI/Shop:Button.Press" the colon is at 7 and the dot at 14,
  // which gives "UI/Shop", "Button" and "Press". Dots in the path do no harm as long as another
  // follows the type.
  const auto colon = text.rfind(':');
  const auto dot = text.rfind('.');
  // Refuses an empty path, type or member. `dot < colon + 2` covers both a dot that lies in the
  // path and an empty type: in "Shop:.Open" the colon is at 4 and the dot at 5, below 6.
  if (colon == std::string::npos || colon == 0 || dot == std::string::npos || dot < colon + 2 ||
      dot + 1 == text.size()) {
    Fail(index, std::string("\"") + what + "\" must look like \"PATH:Type." +
                    (std::string(what) == "call" ? "Method" : "field") + "\", got \"" + text +
                    "\"");
  }
  path = text.substr(0, colon);
  type = text.substr(colon + 1, dot - colon - 1);
  member = text.substr(dot + 1);
}

// Every key of an action must mean something: a misspelt one ("postion") would
// otherwise be ignored and the scenario play something else than it says.
void OnlyKeys(const json& object, std::initializer_list<const char*> allowed, size_t index,
              const std::string& where) {
  for (const auto& item : object.items()) {
    // A named variable, not a structured binding: clang 14 cannot capture those.
    const std::string& key = item.key();
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return key == k; })) {
      std::string list;
      for (const char* k : allowed) list += (list.empty() ? "" : ", ") + std::string(k);
      // For the misspelling above, a pointer action gets: unknown key "postion" in a "pointer"
      // action (frame, pointer, position).
      Fail(index, "unknown key \"" + key + "\" in " + where + " (" + list + ")");
    }
  }
}

// An action's kind is the one key of kKinds it contains, and that key's value is its main
// argument. Each branch first calls OnlyKeys with the keys its kind may have, then checks the
// values, so a new optional key must be added to that list as well as read.
ScriptAction ParseAction(const json& a, size_t index) {
  static const char* const kKinds[] = {"tap",      "call",  "set",       "touch",  "pointer", "key",
                                       "joystick", "place", "timeScale", "reload", "quit"};
  const char* kind = nullptr;
  for (const char* k : kKinds) {
    if (a.contains(k)) {
      // Two kinds in one entry would leave their order unclear; the author writes two entries with
      // the same frame instead, which run in the order of the file.
      if (kind) Fail(index, std::string("has both \"") + kind + "\" and \"" + k + "\"");
      kind = k;
    }
  }
  if (!kind)
    Fail(index,
         "names no action (tap, call, set, touch, pointer, key, joystick, place, "
         "timeScale, reload or quit)");
  // A std::string, so that the comparisons below compare the text and not the pointers.
  const std::string k = kind;
  const json& v = a.at(k);

  if (k == "tap") {
    OnlyKeys(a, {"frame", "tap"}, index, "a \"tap\" action");
    if (!v.is_string() || v.get<std::string>().empty())
      Fail(index, "\"tap\" must be an object path");
    return action::Tap{v.get<std::string>()};
  }
  if (k == "call") {
    OnlyKeys(a, {"frame", "call", "arg", "args"}, index, "a \"call\" action");
    if (!v.is_string()) Fail(index, "\"call\" must be a string \"PATH:Type.Method\"");
    action::Call call;
    SplitTarget(v.get<std::string>(), index, "call", call.path, call.type, call.method);
    // The value is kept as raw JSON: which type the argument must have is not checked here.
    if (a.contains("arg")) call.arg = a.at("arg");
    if (a.contains("args")) {
      if (a.contains("arg")) Fail(index, "a call gives either \"arg\" or \"args\", not both");
      if (!a.at("args").is_array()) Fail(index, "\"args\" must be a list of arguments");
      call.args = a.at("args");
    }
    return call;
  }
  if (k == "set") {
    OnlyKeys(a, {"frame", "set", "value"}, index, "a \"set\" action");
    if (!v.is_string())
      Fail(index, "\"set\" must be a string \"PATH:Type.field\" or \"asset:Name.field\"");
    if (!a.contains("value")) Fail(index, "\"set\" needs a \"value\"");
    action::Set set;
    const std::string text = v.get<std::string>();
    // The prefix decides the form: a target that starts with "asset:" is an asset's, so an object
    // path cannot begin that way.
    if (text.rfind("asset:", 0) == 0) {
      const std::string rest = text.substr(6);
      // The first dot splits here, unlike in SplitTarget: "asset:Coin.cost.x" gives the name
      // "Coin" and the field "cost.x". An asset's name therefore cannot hold a dot. `type` is left
      // unset.
      const auto dot = rest.find('.');
      if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) {
        Fail(index,
             "\"set\" of an asset must look like \"asset:Name.field\", got \"" + text + "\"");
      }
      set.asset = true;
      set.path = rest.substr(0, dot);
      set.field = rest.substr(dot + 1);
    } else {
      SplitTarget(text, index, "set", set.path, set.type, set.field);
    }
    set.value = a.at("value");
    return set;
  }
  if (k == "touch") {
    OnlyKeys(a, {"frame", "touch"}, index, "a \"touch\" action");
    if (!v.is_object()) Fail(index, "\"touch\" must be an object with finger, phase and position");
    // The touch's details sit in an object of their own, so its keys need a check apart from the
    // action's.
    OnlyKeys(v, {"finger", "phase", "position"}, index, "\"touch\"");
    action::Touch touch;
    // Optional: without it the action keeps its default finger.
    if (v.contains("finger")) {
      if (!v.at("finger").is_number_integer() || v.at("finger").get<int>() < 0) {
        Fail(index, "\"finger\" must be a whole number of 0 or more");
      }
      touch.finger = v.at("finger").get<int>();
    }
    if (!v.contains("phase") || !v.at("phase").is_string())
      Fail(index, "\"touch\" needs a \"phase\"");
    touch.phase = v.at("phase").get<std::string>();
    // Matched exactly, capitals included; the phase is then stored as text.
    static const char* const kPhases[] = {"began", "moved", "stationary", "ended", "cancelled"};
    if (std::none_of(std::begin(kPhases), std::end(kPhases),
                     [&](const char* p) { return touch.phase == p; })) {
      Fail(index, "unknown touch phase \"" + touch.phase +
                      "\" (began, moved, stationary, ended, cancelled)");
    }
    if (!v.contains("position")) Fail(index, "\"touch\" needs a \"position\"");
    std::tie(touch.x, touch.y) = Position(v.at("position"), index);
    return touch;
  }
  if (k == "pointer") {
    OnlyKeys(a, {"frame", "pointer", "position"}, index, "a \"pointer\" action");
    if (!v.is_string() || (v != "down" && v != "up"))
      Fail(index, "\"pointer\" must be \"down\" or \"up\"");
    action::Pointer pointer;
    pointer.down = v == "down";
    // Optional: without it `position` stays as the action was built, so whoever plays the action
    // can tell that none was given.
    if (a.contains("position")) pointer.position = Position(a.at("position"), index);
    return pointer;
  }
  if (k == "key") {
    OnlyKeys(a, {"frame", "key", "down"}, index, "a \"key\" action");
    if (!v.is_string() || v.get<std::string>().empty()) Fail(index, "\"key\" must be a key name");
    // A key action without "down" is a press; letting go needs "down": false.
    action::Key key{v.get<std::string>(), true};
    if (a.contains("down")) {
      if (!a.at("down").is_boolean()) Fail(index, "\"down\" must be true or false");
      key.down = a.at("down").get<bool>();
    }
    return key;
  }
  if (k == "joystick") {
    OnlyKeys(a, {"frame", "joystick"}, index, "a \"joystick\" action");
    const auto [x, y] = Position(v, index);
    return action::Joystick{x, y};
  }
  if (k == "place") {
    OnlyKeys(a, {"frame", "place", "position", "rotation"}, index, "a \"place\" action");
    if (!v.is_string() || v.get<std::string>().empty())
      Fail(index, "\"place\" must be an object path");
    if (!a.contains("position")) Fail(index, "\"place\" needs a \"position\" [x, y, z]");
    // The rotation starts out empty and is filled only when the script gives one, which keeps "not
    // given" apart from [0, 0, 0].
    action::Place place{v.get<std::string>(), Vector3(a.at("position"), index, "position"), {}};
    if (a.contains("rotation")) place.rotation = Vector3(a.at("rotation"), index, "rotation");
    return place;
  }
  if (k == "timeScale") {
    OnlyKeys(a, {"frame", "timeScale"}, index, "a \"timeScale\" action");
    const float s = Number(v, index, "timeScale");
    // Zero is allowed, and -0.0 passes as well, since it does not compare below zero.
    if (s < 0.0f) Fail(index, "\"timeScale\" must not be negative");
    return action::TimeScale{s};
  }
  // "quit": false reads as "do not quit" but would quit: only true is an action.
  OnlyKeys(a, {"frame", k.c_str()}, index, "a \"" + k + "\" action");
  if (v != true) Fail(index, "\"" + k + "\" must be true");
  // Only reload and quit get this far, as the other kinds returned above. A kind added to kKinds
  // needs its own branch before this point, or it would come out as a quit.
  if (k == "reload") return action::Reload{};
  return action::Quit{};
}

}  // namespace

Script Script::Parse(const json& document) {
  if (!document.is_object() || !document.contains("actions") ||
      !document.at("actions").is_array()) {
    throw ScriptError("a script is an object with an \"actions\" list");
  }
  Script script;
  size_t index = 0;
  for (const json& a : document.at("actions")) {
    if (!a.is_object()) Fail(index, "must be an object");
    // The order matters: each test makes the next one legal. 5.0 is refused because JSON reads it
    // as a floating number. The value is compared as a long long, so 3000000000 is seen as too
    // large, and the upper limit keeps the get<int>() below within range.
    if (!a.contains("frame") || !a.at("frame").is_number_integer() ||
        a.at("frame").get<long long>() < 1 || a.at("frame").get<long long>() > 1'000'000'000) {
      Fail(index, "needs a \"frame\": a whole number from 1");
    }
    script.actions_.push_back({a.at("frame").get<int>(), ParseAction(a, index)});
    ++index;
  }
  // Stable, so actions of the same frame keep the order of the file: frames 5, 2, 5 become 2, then
  // the first 5, then the second. A "down" and an "up" written for one frame depend on it.
  std::stable_sort(script.actions_.begin(), script.actions_.end(),
                   [](const TimedAction& x, const TimedAction& y) { return x.frame < y.frame; });
  return script;
}

Script Script::ParseText(const std::string& text) {
  json document;
  try {
    // The depth is checked while reading: a document nested far deeper than any
    // script would exhaust the stack of whatever walks it afterwards.
    document = json::parse(text, [](int depth, json::parse_event_t, json&) {
      if (depth > kMaxDepth) {
        throw ScriptError("the script nests deeper than " + std::to_string(kMaxDepth) + " levels");
      }
      // True keeps the value just read; false would silently drop it from the document.
      return true;
    });
  } catch (const json::exception& e) {
    // Syntax errors, and numbers beyond a double ("2e777").
    throw ScriptError(std::string("the script is not valid JSON: ") + e.what());
  }
  return Parse(document);
}

Script Script::Load(const std::string& file) {
  // Only a regular file of a sane size is read: a device or a pipe would block or
  // never end, and a huge file would be held in memory whole.
  std::error_code error;
  // Follows symbolic links, so a link to a regular file is accepted. With `error` passed, a
  // failure is reported there and not thrown as a filesystem exception.
  const auto status = std::filesystem::status(file, error);
  if (error || !std::filesystem::exists(status)) {
    throw ScriptError("cannot read the script file \"" + file + "\": it does not exist");
  }
  if (!std::filesystem::is_regular_file(status)) {
    throw ScriptError("the script \"" + file + "\" is not a regular file");
  }
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > kMaxFileBytes) {
    throw ScriptError("the script \"" + file + "\" is larger than " +
                      std::to_string(kMaxFileBytes / (1024 * 1024)) + " MB");
  }
  // Opened only after the checks, since merely opening a pipe can block. The file can still be
  // unreadable, for want of permission for instance, hence the test that follows.
  std::ifstream in(file);
  if (!in) throw ScriptError("cannot read the script file \"" + file + "\"");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return ParseText(text.str());
  } catch (const ScriptError& e) {
    // ParseText knows only the text, so the file's name is put in front here, once for every kind
    // of mistake.
    throw ScriptError(file + ": " + e.what());
  }
}

}  // namespace driftwood
