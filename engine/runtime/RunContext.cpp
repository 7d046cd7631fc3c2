/*
 * Copies the current process-wide settings into members before the constructor body overwrites
 * them, and writes them back in the destructor. Preferences and input have no saved copy; they are
 * reset at both ends.
 */
#include "engine/runtime/RunContext.h"

#include "engine/audio/AudioListener.h"
#include "engine/device/Vibrator.h"
#include "engine/device/WallClock.h"
#include "engine/input/InputFeed.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {

RunContext::RunContext(const RunSettings& settings)
    : settings_(settings),
      random_(Random::Global()),
      screenWidth_(Screen::width()),
      screenHeight_(Screen::height()),
      safeInsets_(Screen::safeInsets()),
      mixer_(&AudioListener::mixer()),
      audioPaused_(AudioListener::paused()),
      audioVolume_(AudioListener::volume()),
      vibrator_(&Vibrator::Current()),
      clock_(WallClock::pinned()),
      logEcho_(Debug::echo()) {
  Debug::SetEcho(settings_.logEcho);
  Random::Global().Seed(settings_.seed);
  Screen::SetSize(settings_.screenWidth, settings_.screenHeight);
  Screen::SetSafeInsets(settings_.safeInsets);
  InputFeed::Reset();
  AudioListener::SetMixer(settings_.mixer);
  Vibrator::SetCurrent(settings_.vibrator);
  WallClock::Pin(settings_.clock);
  prefsResult_ = ReopenPrefs();
}

RunContext::~RunContext() {
  PlayerPrefs::store().Close();
  PlayerPrefs::Reset();
  WallClock::Pin(clock_);
  Vibrator::SetCurrent(vibrator_);
  AudioListener::SetMixer(mixer_);
  // The constructor leaves pause and volume alone, but the run may have changed them.
  AudioListener::SetPause(audioPaused_);
  AudioListener::SetVolume(audioVolume_);
  InputFeed::Reset();
  Screen::SetSize(screenWidth_, screenHeight_);
  Screen::SetSafeInsets(safeInsets_);
  // Puts back the whole generator, so the outer sequence continues where it stopped instead of
  // restarting from a seed.
  Random::Global() = random_;
  Debug::SetEcho(logEcho_);
}

PreferenceStore::OpenResult RunContext::ReopenPrefs() {
  // Resetting first means a run with no file named still begins with an emptied store.
  PlayerPrefs::Reset();
  if (settings_.prefsFile.empty()) return PreferenceStore::OpenResult::Ready;
  return PlayerPrefs::Open(settings_.prefsFile);
}

}  // namespace engine
