// The app shell played headless as a player would: the tutorial on a fresh
// install and not on the next launch, and the sound switch kept across a restart.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <source_location>
#include <sstream>
#include <string>

#include "app/runner/HeadlessRunner.h"
#include "tests/support/Lookup.h"
#include "tests/support/TempDir.h"

using namespace driftwood;
using nlohmann::json;

namespace {

class ShellScenarioTest : public ::testing::Test {
 protected:
  // One launch on the test's preferences file; returns the dump.
  json Play(int frames, const std::string& script = "") {
    HeadlessOptions o;
    o.prefsFile = (dir / "prefs.json").string();
    o.dumpFile = "-";
    o.frames = frames;
    if (!script.empty()) {
      o.scriptFile = (dir / "script.json").string();
      // The stream is a temporary, destroyed at the end of this statement, so the script is
      // flushed and closed before the runner opens it.
      std::ofstream(o.scriptFile) << script;
    }
    std::ostringstream out, err;
    const int status = RunHeadless(o, out, err);
    // EXPECT and not ASSERT, since ASSERT returns without a value and would not compile in a
    // function that returns json.
    EXPECT_EQ(status, 0) << err.str();
    return status == 0 ? json::parse(out.str()) : json::object();
  }
  // Returns a reference into the dump, so the dump has to be kept in a variable while the result
  // is used. The default argument is evaluated at the call, so a failed lookup reports the
  // caller's line.
  static const json& Object(const json& dump, const std::string& path,
                            const std::source_location& where = std::source_location::current()) {
    for (const json& o : dump["objects"]) {
      if (o["path"] == path) return o;
    }
    testsupport::FailLookup("no object at \"" + path + "\" in the dump", where);
  }
  static bool Active(const json& dump, const std::string& path) {
    return Object(dump, path)["activeInHierarchy"];
  }
  // Takes the first component of the given type, and passes its own caller's location on so that a
  // missing object is also reported there.
  static const json& Fields(const json& dump, const std::string& path, const std::string& type,
                            const std::source_location& where = std::source_location::current()) {
    for (const json& c : Object(dump, path, where)["components"]) {
      if (c["type"] == type) return c["fields"];
    }
    testsupport::FailLookup("no " + type + " at \"" + path + "\" in the dump", where);
  }

  testsupport::TempDir dir;
};

TEST_F(ShellScenarioTest, TheTutorialShowsOnAFreshInstallPagesThroughAndNeverComesBack) {
  const json fresh = Play(10);
  EXPECT_TRUE(Active(fresh, "Canvas/Tutorial"));
  EXPECT_TRUE(Active(fresh, "Canvas/Tutorial/Page0"));
  EXPECT_FALSE(Active(fresh, "Canvas/Tutorial/Page1"));
  EXPECT_FALSE(Active(fresh, "Canvas/InvestorTip"));

  // A new file: a first launch again, the tips button tapped once per page (after
  // the splash has gone), and once more, which is ignored.
  std::filesystem::remove(dir / "prefs.json");
  // The first launch may already have left its mark in the preferences, hence the removal above.
  // The last tap is at frame 175 of 200, which leaves the shell frames to settle before the dump.
  const json paged = Play(200, R"({"actions": [
    {"frame": 160, "tap": "Canvas/Tutorial/Next"},
    {"frame": 165, "tap": "Canvas/Tutorial/Next"},
    {"frame": 170, "tap": "Canvas/Tutorial/Next"},
    {"frame": 175, "tap": "Canvas/Tutorial/Next"}
  ]})");
  EXPECT_FALSE(Active(paged, "Canvas/Tutorial"));
  EXPECT_TRUE(Active(paged, "Canvas/InvestorTip"));
  EXPECT_EQ(Fields(paged, "TutorialManager", "TutorialManager")["tutorialID"], 4);

  // This launch keeps the preferences of the paged one, so the tutorial has to stay hidden from
  // the start, without a tap.
  const json next = Play(10);
  EXPECT_FALSE(Active(next, "Canvas/Tutorial"));
  EXPECT_TRUE(Active(next, "Canvas/InvestorTip"));
  EXPECT_EQ(next["prefs"]["HasPlayed"], 1);
}

TEST_F(ShellScenarioTest, SoundTurnedOffStaysOffAfterARestart) {
  // The script quits at frame 210, well before the 300 allowed, so the dump also has to be written
  // when a run is cut short by "quit".
  const json first = Play(300, R"({"actions": [
    {"frame": 160, "tap": "Canvas/Menu/Settings"},
    {"frame": 200, "tap": "Canvas/SettingsWindow/Sound"},
    {"frame": 210, "quit": true}
  ]})");
  EXPECT_EQ(Fields(first, "SettingsManager", "SettingsManager")["isSound"], false);
  EXPECT_EQ(first["prefs"]["soundOn"], 0);

  // No script this time: the switch can only be off because the stored 0 was read back. Music must
  // still be on, which shows that the two settings are kept apart.
  const json again = Play(5);
  EXPECT_EQ(Fields(again, "SettingsManager", "SettingsManager")["isSound"], false);
  EXPECT_EQ(Fields(again, "SettingsManager", "SettingsManager")["isMusic"], true);
  // The parentheses keep the preprocessor from splitting the macro argument at the comma inside
  // the braces.
  EXPECT_EQ(Fields(again, "Canvas/SettingsWindow/Sound/Icon", "Image")["sprite"],
            (json{{"sprite", "sound_off.json"}}));
}

}  // namespace
