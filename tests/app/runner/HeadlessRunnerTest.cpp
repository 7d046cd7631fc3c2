#include "app/runner/HeadlessRunner.h"

#include "app/runner/Script.h"
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <source_location>
#include <sstream>

#include <thread>
#include "tests/support/Lookup.h"
#include "tests/support/TempDir.h"

using namespace driftwood;
using nlohmann::json;

namespace {

class HeadlessRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options.prefsFile = (dir / "prefs.json").string();
    options.dumpFile = "-";
  }

  std::string Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = dir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path.string();
  }
  // The game as its own process, playing on for hours, with a dump to dump.json.
  pid_t StartLongRun() {
    const std::string binary = DRIFTWOOD_BINARY;
    const pid_t child = fork();
    if (child == 0) {
      execl(binary.c_str(), binary.c_str(), "--headless", "--frames", "100000000", "--prefs",
            options.prefsFile.c_str(), "--dump", (dir / "dump.json").c_str(), nullptr);
      _exit(127);
    }
    return child;
  }
  // Runs and parses the dump; the status is kept.
  json Run() {
    std::ostringstream out;
    status = RunHeadless(options, out, err);
    return status == 0 ? json::parse(out.str()) : json();
  }
  // The dump of a component; a missing one fails the test at the caller and ends it.
  static const json& Component(
      const json& dump, const std::string& path, const std::string& type,
      const std::source_location& where = std::source_location::current()) {
    for (const json& o : dump["objects"]) {
      if (o["path"] != path) continue;
      for (const json& c : o["components"]) {
        if (c["type"] == type) return c;
      }
    }
    testsupport::FailLookup("no " + type + " at \"" + path + "\" in the dump", where);
  }

  testsupport::TempDir dir;
  HeadlessOptions options;
  std::ostringstream err;
  int status = -1;
};

TEST_F(HeadlessRunnerTest, SixHundredFramesOfTheIslandEarnIncomeFromFrameTwenty) {
  const json dump = Run();
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_EQ(dump["frame"], 600);
  // A first run: loaded at once, income on frames 20, 30, ..., 600.
  EXPECT_EQ(dump["assets"]["RD_IdleData"]["fields"]["moneyAmountDouble"], 29.5);
  EXPECT_EQ(Component(dump, "Canvas/TopBar/Money", "Text")["fields"]["text"], "$29.5");
  // The preferences file written at quit.
  const json prefs = json::parse(std::ifstream(options.prefsFile));
  EXPECT_EQ(prefs["ints"]["HasPlayed"], 1);
  EXPECT_EQ(prefs["floats"]["money"], 29.5);
  EXPECT_EQ(prefs["floats"]["farmValue"], 29.5);
  EXPECT_EQ(prefs["floats"]["gameSpeed"], 1.0);
  EXPECT_EQ(prefs["ints"]["worldLevel"], 0);
  EXPECT_EQ(prefs["ints"]["randomRewardCount"], 0);
  EXPECT_EQ(dump["prefs"]["money"], 29.5);
  EXPECT_FALSE(dump["log"].empty());
}

TEST_F(HeadlessRunnerTest, TheSplashShowsTheGamesNameAndLogo) {
  options.frames = 2;
  const json dump = Run();
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_EQ(Component(dump, "Canvas/Splash/GameName", "Text")["fields"]["text"], "Driftwood");
  EXPECT_EQ(Component(dump, "Canvas/Splash/Logo", "Image")["fields"]["sprite"],
            (json{{"sprite", "logo.png"}}));
}

TEST_F(HeadlessRunnerTest, ScriptedTapsAndCallsPlayLikeAPlayer) {
  options.frames = 199;  // ends before the income frame 200 rewrites the money label
  options.scriptFile = Write("tap.json", R"({"actions": [
    {"frame": 5, "tap": "Canvas/IdleButton"},
    {"frame": 160, "tap": "Canvas/IdleButton"},
    {"frame": 170, "tap": "Canvas/WorldWindow/Purchase"},
    {"frame": 180, "call": "BoostManager:BoostManager.BoostGame", "arg": 2},
    {"frame": 191, "set": "Canvas/TopBar/Money:Text.text", "value": "set by script"}
  ]})");
  const json dump = Run();
  ASSERT_EQ(status, 0) << err.str();
  const json& stats = dump["assets"]["RD_StatsData"]["fields"]["stats"];
  EXPECT_EQ(stats[0]["value"], 1);  // the tap at frame 5 landed on the splash panel
  EXPECT_EQ(dump["assets"]["RD_IdleData"]["fields"]["gameSpeed"], 2.0);
  EXPECT_EQ(Component(dump, "Canvas/TopBar/Money", "Text")["fields"]["text"], "set by script");
}

TEST_F(HeadlessRunnerTest, HooksAndScriptCallsPassArgumentLists) {
  // The idle button's click rewired to a two-argument call, then tapped once
  // the splash is gone: the time scale drops to 0.5 two seconds later.
  options.scriptFile = Write("hook.json", R"({"actions": [
    {"frame": 5, "set": "Canvas/IdleButton:Button.onClick",
     "value": [{"target": "TimeManager:TimeManager", "method": "SetTime", "args": [2, 0.5]}]},
    {"frame": 200, "tap": "Canvas/IdleButton"}
  ]})");
  options.frames = 315;
  EXPECT_EQ(Run()["timeScale"], 1.0) << err.str();
  options.frames = 330;
  EXPECT_EQ(Run()["timeScale"], 0.5) << err.str();
  // The same call straight from the script.
  options.scriptFile = Write("call.json", R"({"actions": [
    {"frame": 5, "call": "TimeManager:TimeManager.SetTime", "args": [0.5, 2]}]})");
  options.frames = 40;
  EXPECT_EQ(Run()["timeScale"], 2.0) << err.str();
}

TEST_F(HeadlessRunnerTest, QuitEndsTheRunEarlyAndStillSaves) {
  options.scriptFile = Write("quit.json", R"({"actions": [{"frame": 51, "quit": true}]})");
  const json dump = Run();
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_EQ(dump["frame"], 50);
  EXPECT_EQ(json::parse(std::ifstream(options.prefsFile))["floats"]["money"], 2.0);
}

TEST_F(HeadlessRunnerTest, BadScriptsAndBadContentGiveTheirStatusAndAMessage) {
  struct Case {
    std::string script;
    std::string content;  // a project.json, or empty for the island
    int status;
    std::string message;
  };
  const Case cases[] = {
      {R"({"actions": [{"frame": 1, "tap": "Canvas/Nowhere"}]})", "", 2,
       "no object at \"Canvas/Nowhere\""},
      {R"({"actions": [{"frame": 1, "call": "IdleManager:IdleManager.Fly"}]})", "", 2, "Fly"},
      {R"({"actions": [{"frame": 1, "set": "asset:Nothing.x", "value": 1}]})", "", 2, "Nothing"},
      {R"({"actions": [{"frame": 1, "key": "F13"}]})", "", 2, "unknown key \"F13\""},
      {R"({"actions": [{"frame": 1, "call": "TimeManager:TimeManager.SetTime", "arg": 2}]})", "", 2,
       "method \"SetTime\" takes 2 arguments"},
      {R"({"actions": [{"frame": 1, "call": "TimeManager:TimeManager.SetTime", "args": [1, "x"]}]})",
       "", 2, "expected a number, got the string \"x\" (at /args/1)"},
      {R"({"actions": "none"})", "", 2, "\"actions\" list"},
      {R"({"actions": [{"frame": 1, "touch": {"phase": "began", "postion": [1, 2]}}]})", "", 2,
       "action 0: unknown key \"postion\""},
      {"",
       R"({"startScene": "Island", "scenes": [{"name": "Island", "file": "scenes/Island.json"}]})",
       3, "Island.json"},
  };
  for (const Case& c : cases) {
    err.str("");
    options.scriptFile = c.script.empty() ? "" : Write("case.json", c.script);
    options.contentDir =
        c.content.empty() ? ""
                          : (Write("content/project.json", c.content), (dir / "content").string());
    options.frames = 3;
    Run();
    EXPECT_EQ(status, c.status) << c.script << c.content << " -> " << err.str();
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

TEST_F(HeadlessRunnerTest, BadInstancesAreBadContentNamingFileAndPath) {
  Write("content/project.json", R"({"scenes": [{"name": "S", "file": "scenes/S.json"}]})");
  Write("content/templates/Rock.json", R"({"name": "Rock", "children": [{"name": "Moss"}]})");
  options.contentDir = (dir / "content").string();
  options.frames = 1;
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects": [{"instance": {"template": "Stone"}}]})",
       "scenes/S.json: /objects/0/instance: unknown template \"Stone\""},
      {R"({"objects": [{"instance": {"template": "Rock"}, "overrides": {"Moss": {"colour": 1}}}]})",
       "scenes/S.json: /objects/0/overrides/Moss/colour: unknown field \"colour\""},
      // Sizes that would overflow or take all memory: 2000³ gifts wrap in 32 bits.
      {R"({"objects": [{"name": "G", "components": [{"type": "Giver", "fields":
           {"xCount": 2000, "yCount": 2000, "zCount": 2000}}]}]})",
       "scenes/S.json: /objects/0/components/0/fields/xCount: xCount × yCount × zCount is "
       "8000000000, more than the 100000 gifts a giver holds"},
  };
  for (const auto& [scene, message] : cases) {
    err.str("");
    Write("content/scenes/S.json", scene);
    Run();
    EXPECT_EQ(status, 3) << scene;
    EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
  }
  // A reward limit of 1e8 would let a saved count build 1e8 buttons.
  err.str("");
  Write("content/scenes/S.json", R"({"objects": []})");
  Write("content/assets/ManyRewards.json",
        R"({"type": "RewardData", "fields": {"maxRewardAmount": 100000000}})");
  Run();
  EXPECT_EQ(status, 3);
  EXPECT_NE(err.str().find("assets/ManyRewards.json: /fields/maxRewardAmount: is 100000000, more "
                           "than the 1000"),
            std::string::npos)
      << err.str();
}

TEST_F(HeadlessRunnerTest, TheCommandLineRefusesNonsenseWithStatusTwo) {
  const std::string binary = DRIFTWOOD_BINARY;
  const std::pair<std::string, int> cases[] = {
      {"--headless --frames -5", 2},
      {"--headless --fps 0", 2},
      {"--headless --bogus", 2},
      {"--headless --scene Nowhere --frames 1 --prefs " + options.prefsFile, 2},
      // Not the player's own save.
      {"--headless --frames 1 --prefs ''", 2},
      {"--help", 0},
  };
  for (const auto& [args, expected] : cases) {
    // Whatever goes wrong, the player's own save stays out of it.
    const int raw = std::system(
        ("XDG_DATA_HOME='" + dir.path().string() + "' " + binary + " " + args + " >/dev/null 2>&1")
            .c_str());
    EXPECT_EQ(WEXITSTATUS(raw), expected) << args;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "driftwood"));
}

TEST_F(HeadlessRunnerTest, RefusesScriptsThatAreNoFilesOrTooLargeAndAFrameRateOfNaN) {
  const std::string huge = Write("huge.json", "");
  std::filesystem::resize_file(huge, Script::kMaxFileBytes + 1);  // sparse: costs no disk
  struct Case {
    std::string script;
    double fps;
    std::string message;
  };
  const Case cases[] = {
      {"/dev/null", 60.0, "is not a regular file"},
      {dir.path().string(), 60.0, "is not a regular file"},
      {huge, 60.0, "larger than 64 MB"},
      {(dir / "missing.json").string(), 60.0, "does not exist"},
      {"", std::nan(""), "--fps must be a number from 1 to 1000, got nan"},
      {"", 1e9, "--fps"},
  };
  for (const Case& c : cases) {
    err.str("");
    options.scriptFile = c.script;
    options.fps = c.fps;
    Run();
    EXPECT_EQ(status, 2) << c.script;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  EXPECT_FALSE(std::filesystem::exists(options.prefsFile)) << "refused before the game starts";
}

TEST_F(HeadlessRunnerTest, ARequestToTerminateSavesTheProgressFirst) {
  const pid_t child = StartLongRun();
  ASSERT_GE(child, 0);
  // The first run writes "HasPlayed" while the scene loads; play on a little.
  for (int i = 0; i < 1000 && !std::filesystem::exists(options.prefsFile); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(child, SIGTERM);
  int raw = 0;
  waitpid(child, &raw, 0);
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0);
  const json prefs = json::parse(std::ifstream(options.prefsFile));
  EXPECT_TRUE(prefs["floats"].contains("money"));
  EXPECT_TRUE(std::filesystem::exists(dir / "dump.json"));
}

// A request that comes while the preferences load (here made slow by their
// size) ends the run as a quit does, not the process.
TEST_F(HeadlessRunnerTest, ARequestToTerminateWhileThePreferencesLoadIsNotLost) {
  {
    std::ofstream file(options.prefsFile);
    file << "{\"strings\": {";
    for (int i = 0; i < 200'000; ++i) {
      file << (i ? "," : "") << "\"key" << i << "\": \"" << std::string(80, 'x') << "\"";
    }
    file << "}}";
  }
  const pid_t child = StartLongRun();
  ASSERT_GE(child, 0);
  // The lock is taken just before the file is read and parsed.
  const std::filesystem::path lock = options.prefsFile + ".lock";
  const std::filesystem::path fds = "/proc/" + std::to_string(child) + "/fd";
  bool locking = false;
  for (int i = 0; i < 100'000 && !locking; ++i) {
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator(fds, ec)) {
      if (std::filesystem::read_symlink(fd.path(), ec) == lock) locking = true;
    }
    if (!locking) std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  EXPECT_TRUE(locking);
  kill(child, SIGTERM);
  int raw = 0;
  waitpid(child, &raw, 0);
  ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw);
  EXPECT_EQ(WEXITSTATUS(raw), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "dump.json"));
}

// Preferences the game may not use stop it before the first frame, and what is
// under the name is left as it was.
TEST_F(HeadlessRunnerTest, PreferencesItMayNotUseStopTheRunWithStatusTwo) {
  std::filesystem::create_directories(dir / "folder" / "keep");
  const std::string binary = DRIFTWOOD_BINARY;
  engine::PreferenceStore holder;  // another game, playing on prefs.json
  ASSERT_EQ(holder.Open(options.prefsFile), engine::PreferenceStore::OpenResult::Ready);
  const std::pair<std::string, std::string> cases[] = {
      {(dir / "folder").string(), "is a folder, not a regular file"},
      {options.prefsFile, "in use by another running game"},
  };
  for (const auto& [prefs, message] : cases) {
    const std::string errFile = (dir / "err.txt").string();
    const int raw = std::system(
        (binary + " --headless --frames 5 --prefs '" + prefs + "' 2>'" + errFile + "' >/dev/null")
            .c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 2) << prefs;
    std::ostringstream text;
    text << std::ifstream(errFile).rdbuf();
    EXPECT_NE(text.str().find(message), std::string::npos) << text.str();
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder" / "keep"));
  EXPECT_FALSE(std::filesystem::exists(options.prefsFile)) << "the refused run saved nothing";
}

// A save that cannot reach the disk fails the run, after the dump, with the
// reason. Here the name leaves no room for the save's temporary file beside it,
// though the lock file fits.
TEST_F(HeadlessRunnerTest, ARunWhoseLastSaveFailedSaysSoAndExitsFour) {
  options.prefsFile = (dir / (std::string(245, 'p') + ".json")).string();
  options.frames = 30;
  options.dumpFile = (dir / "dump.json").string();
  Run();
  EXPECT_EQ(status, kExitNotSaved);
  EXPECT_NE(err.str().find("progress not saved: " + options.prefsFile), std::string::npos)
      << err.str();
  EXPECT_TRUE(std::filesystem::exists(options.dumpFile));

  // The same for the lock: a folder that cannot be made refuses the run at once.
  options.prefsFile = "/proc/driftwood-no-such-folder/preferences.json";
  err.str("");
  Run();
  EXPECT_EQ(status, kExitBadCommandLine);
  EXPECT_NE(err.str().find("/proc/driftwood-no-such-folder/preferences.json.lock"),
            std::string::npos)
      << err.str();
}

// A time scale no frame can keep up with (before, 1e38 never finished a frame)
// runs its frames at a bounded number of fixed steps each.
TEST_F(HeadlessRunnerTest, AHugeTimeScaleStillPlaysEveryFrame) {
  options.frames = 400;
  options.scriptFile = Write("fast.json", R"({"actions": [{"frame": 1, "timeScale": 1e38}]})");
  const json dump = Run();
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_EQ(dump["frame"], 400);
}

}  // namespace
