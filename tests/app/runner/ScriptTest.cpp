/*
 * Gives JSON text to Script::ParseText and checks both ways it can end: a frame-ordered list of
 * actions, or a ScriptError whose message names the fault. Each parsed entry pairs a frame with a
 * variant, so a check asks for the alternative it expects through std::get, which throws if the
 * parser chose another. Nothing is played here and the tests share no state, so they can run in
 * any order.
 */
#include "app/runner/Script.h"

#include <gtest/gtest.h>

using namespace driftwood;

namespace {

// The twelve entries are written with the frame 30 quit first, and it must come out last, at index
// 11. The three entries of frame 2 keep their written order at indices 0 to 2, so sorting by frame
// has to be stable: a script relies on that order when several actions fall on one frame.
TEST(ScriptTest, ParsesEveryActionInFrameOrder) {
  const Script s = Script::ParseText(R"({"actions": [
    {"frame": 30, "quit": true},
    {"frame": 2, "tap": "Canvas/IdleButton"},
    {"frame": 2, "call": "Hub:GameController.ReloadScene"},
    {"frame": 2, "call": "Hub:TimeManager.SetTime", "args": [2, 0.5]},
    {"frame": 3, "set": "Canvas/Money:Text.text", "value": "x"},
    {"frame": 3, "set": "asset:RD_IdleData.gameSpeed", "value": 2},
    {"frame": 4, "touch": {"finger": 1, "phase": "began", "position": [10, 20]}},
    {"frame": 5, "pointer": "down", "position": [1, 2]},
    {"frame": 6, "key": "W", "down": false},
    {"frame": 7, "joystick": [0.5, -1]},
    {"frame": 8, "timeScale": 0},
    {"frame": 9, "reload": true}
  ]})");
  const auto& a = s.actions();
  // An ASSERT, because the lines below index up to 11 and would read past the end of a shorter
  // list.
  ASSERT_EQ(a.size(), 12u);
  EXPECT_EQ(a[0].frame, 2);
  EXPECT_EQ(std::get<action::Tap>(a[0].action).path, "Canvas/IdleButton");
  // "Hub:GameController.ReloadScene" splits at the colon and then at the dot, into path, type and
  // method.
  const auto& call = std::get<action::Call>(a[1].action);
  EXPECT_EQ(call.path, "Hub");
  EXPECT_EQ(call.type, "GameController");
  EXPECT_EQ(call.method, "ReloadScene");
  EXPECT_EQ(std::get<action::Call>(a[2].action).args, nlohmann::json::parse("[2, 0.5]"));
  // Index 4 is the second frame 3 entry. Its "asset:" prefix becomes the asset flag and is cut
  // from the path, and there is no component type between the path and the field.
  const auto& setAsset = std::get<action::Set>(a[4].action);
  EXPECT_TRUE(setAsset.asset);
  EXPECT_EQ(setAsset.path, "RD_IdleData");
  EXPECT_EQ(setAsset.field, "gameSpeed");
  EXPECT_EQ(std::get<action::Touch>(a[5].action).finger, 1);
  EXPECT_FALSE(std::get<action::Key>(a[7].action).down);
  EXPECT_FLOAT_EQ(std::get<action::Joystick>(a[8].action).y, -1.0f);
  EXPECT_TRUE(std::holds_alternative<action::Quit>(a[11].action));
}

TEST(ScriptTest, RefusesMalformedScriptsWithAMessage) {
  // Each pair holds a script and a fragment its error message must contain, so the wording around
  // the fragment may change freely.
  const std::pair<const char*, const char*> cases[] = {
      {"[1]", "an object with an \"actions\" list"},
      {"{\"actions\": [{\"tap\": \"A\"}]}", "action 0: needs a \"frame\""},
      {"{\"actions\": [{\"frame\": 0, \"tap\": \"A\"}]}", "needs a \"frame\""},
      {"{\"actions\": [{\"frame\": 1}]}", "names no action"},
      {"{\"actions\": [{\"frame\": 1, \"tap\": \"A\", \"quit\": true}]}", "has both"},
      {"{\"actions\": [{\"frame\": 1, \"call\": \"NoType\"}]}", "PATH:Type.Method"},
      {"{\"actions\": [{\"frame\": 1, \"set\": \"A:T.f\"}]}", "needs a \"value\""},
      {R"({"actions": [{"frame": 1, "call": "A:T.M", "arg": 1, "args": [1]}]})",
       "either \"arg\" or \"args\""},
      {R"({"actions": [{"frame": 1, "call": "A:T.M", "args": 1}]})", "must be a list"},
      {"{\"actions\": [{\"frame\": 1, \"touch\": {\"phase\": \"hover\", \"position\": [0, 0]}}]}",
       "unknown touch phase \"hover\""},
      {"{\"actions\": [{\"frame\": 1, \"pointer\": \"sideways\"}]}", "\"down\" or \"up\""},
      {"{\"actions\": [{\"frame\": 1, \"joystick\": [1]}]}", "[x, y]"},
      {"{\"actions\": [{\"frame\": 1, \"timeScale\": -1}]}", "must not be negative"},
      {"{\"actions\": [", "not valid JSON"},
      // Every key must mean something.
      {"{\"actions\": [{\"frame\": 1, \"pointer\": \"down\", \"postion\": [1, 2]}]}",
       "action 0: unknown key \"postion\" in a \"pointer\" action"},
      {"{\"actions\": [{\"frame\": 1, \"tap\": \"A\", \"frmae\": 2}]}", "unknown key \"frmae\""},
      {"{\"actions\": [{\"frame\": 1, \"touch\": {\"phase\": \"began\", \"postion\": [0, 0]}}]}",
       "unknown key \"postion\" in \"touch\""},
      {"{\"actions\": [{\"frame\": 1, \"call\": \"A:B.C\", \"value\": 1}]}",
       "unknown key \"value\" in a \"call\" action"},
      {"{\"actions\": [{\"frame\": 1, \"quit\": false}]}", "\"quit\" must be true"},
      {"{\"actions\": [{\"frame\": 1, \"reload\": 1}]}", "\"reload\" must be true"},
      // Numbers beyond a double.
      {"{\"actions\": [{\"frame\": 1e400, \"quit\": true}]}", "number overflow"},
      {"{\"actions\": [{\"frame\": 1, \"timeScale\": 2e777}]}", "number overflow"},
      // And beyond a float, which would turn into infinity.
      {"{\"actions\": [{\"frame\": 1, \"timeScale\": 1e39}]}",
       "\"timeScale\" is beyond the range of a float"},
      {"{\"actions\": [{\"frame\": 1, \"touch\": {\"phase\": \"began\", \"position\": [-1e39, "
       "0]}}]}",
       "beyond the range of a float"},
  };
  // ADD_FAILURE records an accepted script and lets the loop go on to the next case. An exception
  // other than ScriptError is not caught here and ends the test, so the JSON library's own parse
  // errors have to arrive converted.
  for (const auto& [text, message] : cases) {
    try {
      Script::ParseText(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos)
          << text << " -> " << e.what();
    }
  }
}

TEST(ScriptTest, RefusesNestingDeeperThanTheLimitWithoutExhaustingTheStack) {
  // Builds an "arg" of the given number of lists inside each other. The root object, the "actions"
  // list and the action object around it add three more levels.
  const auto nested = [](int depth) {
    return R"({"actions": [{"frame": 1, "call": "A:B.C", "arg": )" + std::string(depth, '[') +
           std::string(depth, ']') + "}]}";
  };
  // The three outer levels bring this text to exactly kMaxDepth, which must still pass. With a
  // limit of 256 that is 253 + 3.
  EXPECT_NO_THROW(Script::ParseText(nested(Script::kMaxDepth - 3)));
  // The first depth passes the limit by just the three outer levels. The second is large enough
  // that code recursing once per level could run out of stack, which would kill the test program
  // instead of failing one check.
  for (const int depth : {Script::kMaxDepth, 100'000}) {
    try {
      Script::ParseText(nested(depth));
      ADD_FAILURE() << "accepted a depth of " << depth;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("nests deeper than 256"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
