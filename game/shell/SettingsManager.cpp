/*
 * Keeps each of three switches in step across its bool, its icon, its effect and its saved value.
 * Start reads the saved values and applies them through the private On and Off methods; the
 * Control methods flip the current state through the same methods and then save it. The On and Off
 * methods do not write preferences themselves, so applying a value at start-up does not store it
 * again. The vibration switch reaches its flag through the hub, so OnEnableInit has to come before
 * Start.
 */
#include "game/shell/SettingsManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/OpenUrl.h"
#include "engine/input/Application.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MissingReference.h"
#include "engine/ui/Image.h"
#include "engine/ui/Window.h"
#include "game/core/CD_Panel.h"
#include "game/core/GamePreferences.h"
#include "game/shell/GameController.h"

using engine::PlayerPrefs;

namespace {

// A switch as saved: absent reads on; anything but 0 or 1 comes from a damaged
// file and reads on too, with a log line naming the key.
bool SavedSwitch(const char* key) {
  // A missing key has to be told apart from a stored 0, which means the player switched it off.
  if (!PlayerPrefs::HasKey(key)) return true;
  const int32_t stored = PlayerPrefs::GetInt(key);
  if (stored == 0 || stored == 1) return stored == 1;
  engine::Debug::Log(std::string(key) + " holds " + std::to_string(stored) +
                     ", not 0 or 1; using 1");
  return true;
}

void SaveSwitch(const char* key, bool on) {
  PlayerPrefs::SetInt(key, on ? 1 : 0);
  PlayerPrefs::Save();
}

// Turns an unset asset pointer into a MissingReference exception before it is dereferenced. During
// Start, the Guarded call around each switch keeps that failure to the one switch.
template <class T>
T& Required(T* asset) {
  if (!asset) throw engine::MissingReference();
  return *asset;
}

}  // namespace

void SettingsManager::Start() {
  // Each switch on its own: a missing icon of one does not keep the others unapplied.
  engine::Guarded("the music switch of SettingsManager", [this] {
    if (SavedSwitch(kMusicKey))
      MusicOn();
    else
      MusicOff();
  });
  engine::Guarded("the sound switch of SettingsManager", [this] {
    if (SavedSwitch(kSoundKey))
      SoundOn();
    else
      SoundOff();
  });
  engine::Guarded("the vibration switch of SettingsManager", [this] {
    if (SavedSwitch(kVibrationKey))
      VibrationOn();
    else
      VibrationOff();
  });
}

void SettingsManager::MusicControl() {
  if (isMusic)
    MusicOff();
  else
    MusicOn();
  // By now MusicOff or MusicOn has updated isMusic, so the new state is saved: starting from true,
  // MusicOff makes it false and 0 is stored.
  SaveSwitch(kMusicKey, isMusic);
}

void SettingsManager::SoundControl() {
  if (isSound)
    SoundOff();
  else
    SoundOn();
  SaveSwitch(kSoundKey, isSound);
}

void SettingsManager::VibrationControl() {
  if (isVibration)
    VibrationOff();
  else
    VibrationOn();
  SaveSwitch(kVibrationKey, isVibration);
}

void SettingsManager::Credits() {
  creditsWindow->TurnOn();
}

void SettingsManager::Language() {
  languageWindow->TurnOn();
}

void SettingsManager::MoreGames() {
  switch (engine::Application::platform()) {
    case engine::Platform::Android:
      engine::OpenUrl(androidStoreAddress);
      break;
    case engine::Platform::IPhone:
      engine::OpenUrl(iosStoreAddress);
      break;
    default:
      break;
  }
}

void SettingsManager::MusicOff() {
  isMusic = false;
  musicImage->sprite = Required(panelData).musicSpriteOff;
  MusicObject->SetActive(false);
  // The AudioSource is optional; without one, switching the object off is all that happens.
  if (auto* source = MusicObject->GetComponent<engine::AudioSource>()) source->Stop();
}

void SettingsManager::MusicOn() {
  isMusic = true;
  musicImage->sprite = Required(panelData).musicSpriteOn;
  MusicObject->SetActive(true);
  if (auto* source = MusicObject->GetComponent<engine::AudioSource>()) source->Play();
}

// The global output silences every sound, the music included.
void SettingsManager::SoundOff() {
  isSound = false;
  // SoundOff changes both the pause and the volume, and SoundOn reverses both. A change to one
  // method needs its match in the other, or the output stays paused or silent.
  engine::AudioListener::SetPause(true);
  engine::AudioListener::SetVolume(0.0f);
  soundImage->sprite = Required(panelData).soundSpriteOff;
}

void SettingsManager::SoundOn() {
  isSound = true;
  engine::AudioListener::SetPause(false);
  engine::AudioListener::SetVolume(1.0f);
  soundImage->sprite = Required(panelData).soundSpriteOn;
}

void SettingsManager::VibrationOff() {
  isVibration = false;
  vibrationImage->sprite = Required(panelData).vibrationSpriteOff;
  Required(referenceManager->gameController->gamePreferences).Vibration = false;
}

void SettingsManager::VibrationOn() {
  isVibration = true;
  vibrationImage->sprite = Required(panelData).vibrationSpriteOn;
  Required(referenceManager->gameController->gamePreferences).Vibration = true;
}
