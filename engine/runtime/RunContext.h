#pragma once
// The process-wide services of one run, set up when the context is made and put
// back as they were when it ends: the random seed, the screen size, where sounds
// and vibrations go, the preferences file, the calendar clock and the log echo.
// Every way of running the game makes one before its Runtime and keeps it for
// the run: the headless runner, the window front end, the game's test fixture
// and the benchmarks.
//
//   engine::RecordingMixer sounds;            // or the front end's real mixer
//   engine::RunSettings settings;
//   settings.seed = 7;
//   settings.mixer = &sounds;
//   settings.prefsFile = engine::PreferenceStore::DefaultPath();
//   engine::RunContext run(settings);
//   if (run.prefsResult() == engine::PreferenceStore::OpenResult::Refused) ...
//   engine::Runtime runtime;                  // then content, scenes, frames
//
// What a context set is restored at its end; the preferences store is closed
// (its file unlocked) and emptied. Contexts nest, the inner one ending first.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/input/Screen.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"

namespace engine {

class AudioMixer;
class Vibrator;

struct RunSettings {
  // Of Random::Global().
  uint64_t seed = 1;
  // Screen pixels; a window front end sets its window's size as it changes.
  int screenWidth = Screen::kReferenceWidth;
  int screenHeight = Screen::kReferenceHeight;
  // Of the screen's notch and bars, in pixels (a phone page sets its own).
  ScreenInsets safeInsets;
  // Where sounds and vibrations go for the run; the caller keeps them alive.
  // Null: the null mixer (silence) and the desktop vibrator (nothing).
  AudioMixer* mixer = nullptr;
  Vibrator* vibrator = nullptr;
  // The preferences file PlayerPrefs opens; empty: none (an in-memory store).
  std::filesystem::path prefsFile;
  // The calendar time pinned for the run (seconds since 1970 UTC); nullopt: the
  // system clock.
  std::optional<int64_t> clock;
  // Log lines also go to standard error.
  bool logEcho = true;
};

class RunContext {
 public:
  explicit RunContext(const RunSettings& settings = {});
  ~RunContext();
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  const RunSettings& settings() const { return settings_; }
  // How opening the preferences file went (Ready when there is none to open).
  PreferenceStore::OpenResult prefsResult() const { return prefsResult_; }
  // Drops the store and opens the file again, as a relaunch does: what was not
  // saved is gone.
  PreferenceStore::OpenResult ReopenPrefs();

 private:
  RunSettings settings_;
  PreferenceStore::OpenResult prefsResult_ = PreferenceStore::OpenResult::Ready;

  // What was there before, put back at the end.
  Random random_;
  int screenWidth_;
  int screenHeight_;
  ScreenInsets safeInsets_;
  AudioMixer* mixer_;
  bool audioPaused_;
  float audioVolume_;
  Vibrator* vibrator_;
  std::optional<int64_t> clock_;
  bool logEcho_;
};

}  // namespace engine
