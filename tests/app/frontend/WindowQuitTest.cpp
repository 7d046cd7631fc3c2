// A windowed game asked to end (SIGTERM, as a session logout sends) closes like
// a click on the window's close button: the game's quit handler saves progress.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/TempDir.h"

namespace {

TEST(WindowQuitTest, TerminatingTheWindowedGameSavesItsProgress) {
  testsupport::TempDir dir;
  const std::string prefs = (dir / "prefs.json").string();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string log = (dir / "log.txt").string();
    freopen(log.c_str(), "w", stdout);
    freopen(log.c_str(), "a", stderr);
    execl(DRIFTWOOD_BINARY, DRIFTWOOD_BINARY, "--size", "180", "320", "--prefs", prefs.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // Let it play past the splash, so the idle money has grown, then ask it to end.
  std::this_thread::sleep_for(std::chrono::seconds(4));
  ASSERT_EQ(kill(child, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal, without saving";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(prefs);
  const std::string saved(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(saved.find("\"money\""), std::string::npos) << saved;
}

// A window whose last save failed says so with the headless runner's status.
// The name leaves no room for the save's temporary file beside it.
TEST(WindowQuitTest, AWindowWhoseLastSaveFailedExitsFour) {
  testsupport::TempDir dir;
  const std::string prefs = (dir / (std::string(245, 'p') + ".json")).string();
  const std::string log = (dir / "log.txt").string();
  const std::string command =
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(DRIFTWOOD_BINARY) +
      " --size 180 320 --frames 30 --prefs '" + prefs + "' >'" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 4);
  std::ifstream in(log);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(text.find("progress not saved: " + prefs), std::string::npos) << text;
}

}  // namespace
