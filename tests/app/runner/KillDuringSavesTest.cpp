// The game killed at random moments while it saves every few frames: after each
// kill the preferences file parses, and the progress in it never goes back.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace {

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(KillDuringSavesTest, EveryFileParsesAndProgressNeverGoesBack) {
  testsupport::TempDir dir;
  const auto prefs = dir / "prefs.json";
  const auto script = dir / "often.json";
  // A save every fifteenth frame (each one a flush to the disk).
  std::ofstream(script)
      << R"({"actions": [{"frame": 1, "set": "Variables:Variables.autoSaveInterval", "value": 0.25}]})";

  std::mt19937 rng(20261223);
  float lastFarm = 0.0f;
  int runsThatSaved = 0, runsWithProgress = 0;
  constexpr int kKills = 30;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      execl(DRIFTWOOD_BINARY, DRIFTWOOD_BINARY, "--headless", "--frames", "100000000", "--script",
            script.c_str(), "--prefs", prefs.c_str(), nullptr);
      _exit(127);
    }
    // From the middle of start-up to well into play.
    std::this_thread::sleep_for(std::chrono::milliseconds(50 + rng() % 450));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself (status " << status << ")";

    if (!std::filesystem::exists(prefs)) continue;  // killed before its first save
    engine::PreferenceStore saved;
    std::string error;
    ASSERT_TRUE(saved.FromJson(ReadText(prefs), error)) << "after kill " << kill << ": " << error;
    ASSERT_EQ(saved.GetInt("HasPlayed"), 1) << "after kill " << kill;
    const float farm = saved.GetFloat("farmValue");
    ASSERT_GE(farm, lastFarm) << "after kill " << kill << " an older save came back";
    ASSERT_GE(saved.GetFloat("money"), 0.0f);
    runsThatSaved += saved.HasKey("farmValue") ? 1 : 0;
    runsWithProgress += farm > lastFarm ? 1 : 0;
    lastFarm = farm;
  }
  // Not vacuous whatever the load: a last run plays to its end on what the kills
  // left, and its save is whole and not behind them.
  const std::string last = std::string(DRIFTWOOD_BINARY) + " --headless --frames 120 --prefs '" +
                           prefs.string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(last.c_str()), 0);
  engine::PreferenceStore after;
  std::string error;
  ASSERT_TRUE(after.FromJson(ReadText(prefs), error)) << error;
  EXPECT_GE(after.GetFloat("farmValue"), lastFarm);
  EXPECT_TRUE(after.HasKey("farmValue"))
      << runsThatSaved << " killed runs saved, " << runsWithProgress << " with progress";
  // Each run clears what the killed one before it left; at most the last kill's remains.
  int temporaries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    temporaries += e.path().filename().string().starts_with("prefs.json.tmp") ? 1 : 0;
  }
  EXPECT_LE(temporaries, 1);
}

}  // namespace
