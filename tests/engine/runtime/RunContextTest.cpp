/*
 * Checks that a RunContext puts its settings into the process-wide services for as long as it
 * lives, and puts the earlier state back when it is destroyed. The first test takes a snapshot
 * before and after an inner scope and compares the two. The others look at the preferences file:
 * reopening it, a path that cannot be used, and no path at all.
 */
#include "engine/runtime/RunContext.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/device/RecordingVibrator.h"
#include "engine/device/Vibrator.h"
#include "engine/device/WallClock.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// What the services read now, to compare before, during and after a run.
struct Services {
  // The initialisers run when an object is built, so declaring a Services is what takes the
  // snapshot.
  int width = Screen::width();
  int height = Screen::height();
  AudioMixer* mixer = &AudioListener::mixer();
  bool paused = AudioListener::paused();
  Vibrator* vibrator = &Vibrator::Current();
  std::optional<int64_t> clock = WallClock::pinned();
  bool echo = Debug::echo();
  // Draws from a copy, so looking at the next number does not advance the global generator.
  uint32_t nextRandom = Random(Random::Global()).NextU32();
};

TEST(RunContextTest, SetsEveryServiceForTheRunAndPutsBackWhatWasThere) {
  // Differs from the 640 by 480 of the run, so both the change and the return can be seen.
  Screen::SetSize(300, 200);
  AudioListener::SetPause(false);
  const Services before;

  testsupport::TempDir dir;
  // The settings hold the addresses of the mixer and the vibrator, so both are declared ahead of
  // the contexts that use them and outlive them.
  RecordingMixer mixer;
  RecordingVibrator vibrator;
  RunSettings settings;
  settings.seed = 7;
  settings.screenWidth = 640;
  settings.screenHeight = 480;
  settings.mixer = &mixer;
  settings.vibrator = &vibrator;
  settings.prefsFile = dir / "prefs.json";
  settings.clock = 1'700'000'000;
  // The opposite of the present value, so the run changes it whichever way it was set.
  settings.logEcho = !before.echo;
  {
    RunContext run(settings);
    EXPECT_EQ(run.prefsResult(), PreferenceStore::OpenResult::Ready);
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 480);
    EXPECT_EQ(&AudioListener::mixer(), &mixer);
    EXPECT_EQ(&Vibrator::Current(), &vibrator);
    EXPECT_EQ(WallClock::NowUnixSeconds(), 1'700'000'000);
    EXPECT_EQ(Debug::echo(), !before.echo);
    // This also advances the run's generator; the comparison of nextRandom below then shows that
    // the earlier sequence was put back.
    EXPECT_EQ(Random::Global().NextU32(), Random(7).NextU32());
    EXPECT_EQ(PlayerPrefs::store().path(), settings.prefsFile);
    // A test or the game turning the sound off does not outlast the run.
    AudioListener::SetPause(true);
    PlayerPrefs::SetInt("Coins", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
  }
  const Services after;
  EXPECT_EQ(after.width, 300);
  EXPECT_EQ(after.height, 200);
  EXPECT_EQ(after.mixer, before.mixer);
  EXPECT_FALSE(after.paused);
  EXPECT_EQ(after.vibrator, before.vibrator);
  EXPECT_EQ(after.clock, before.clock);
  EXPECT_EQ(after.echo, before.echo);
  EXPECT_EQ(after.nextRandom, before.nextRandom);
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));  // the store is closed and empty again

  // The file was let go: the next run reads what this one saved.
  RunContext next(settings);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
}

TEST(RunContextTest, ReopeningThePreferencesDropsWhatWasNotSaved) {
  testsupport::TempDir dir;
  RunSettings settings;
  settings.prefsFile = dir / "prefs.json";
  RunContext run(settings);
  PlayerPrefs::SetInt("Saved", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Set after Save, so it exists in memory only and is lost when ReopenPrefs reads the file again.
  PlayerPrefs::SetInt("Unsaved", 2);
  EXPECT_EQ(run.ReopenPrefs(), PreferenceStore::OpenResult::Ready);
  EXPECT_EQ(PlayerPrefs::GetInt("Saved"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));
}

TEST(RunContextTest, APreferencesPathThatIsAFolderIsRefusedAndWithoutOneNothingIsOpened) {
  testsupport::TempDir dir;
  RunSettings settings;
  // A folder exists at this path but cannot serve as the file, so opening is refused with a
  // reason. The context is still built, and the caller learns of it through prefsResult.
  settings.prefsFile = dir.path();
  settings.logEcho = false;
  {
    RunContext run(settings);
    EXPECT_EQ(run.prefsResult(), PreferenceStore::OpenResult::Refused);
    EXPECT_FALSE(PlayerPrefs::store().refusal().empty());
  }
  // With an empty path the store works in memory and still reports Ready, so Ready alone does not
  // mean that a file is behind it.
  settings.prefsFile.clear();
  RunContext memoryOnly(settings);
  EXPECT_EQ(memoryOnly.prefsResult(), PreferenceStore::OpenResult::Ready);
  EXPECT_TRUE(PlayerPrefs::store().path().empty());
}

}  // namespace
