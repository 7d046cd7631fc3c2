#pragma once
// The settings window's buttons: music, sound and vibration switches with their
// icons, the credits and language windows, and the developer's other games.
//
// The switches are saved (integers 0 or 1 under "musicOn", "soundOn" and
// "vibrationOn") and applied before the first frame; with nothing saved they
// start on.

#include <boost/describe.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/ReferenceManager.h"

namespace engine {
class GameObject;
class Image;
class Window;
}  // namespace engine
class CD_Panel;

class SettingsManager : public engine::Component {
 public:
  static constexpr const char* kMusicKey = "musicOn";
  static constexpr const char* kSoundKey = "soundOn";
  static constexpr const char* kVibrationKey = "vibrationOn";

  engine::Ref<ReferenceManager> referenceManager;
  engine::Ref<engine::Window> creditsWindow;
  engine::Ref<engine::Window> languageWindow;
  CD_Panel* panelData = nullptr;
  engine::Ref<engine::GameObject> MusicObject;
  engine::Ref<engine::Image> musicImage;
  engine::Ref<engine::Image> soundImage;
  engine::Ref<engine::Image> vibrationImage;
  bool isMusic = true;
  bool isSound = true;
  // Sets the Vibration flag of the hub's GamePreferences, which every vibrating
  // caller tests.
  bool isVibration = true;
  // The developer's store pages; only http and https addresses are opened.
  std::string androidStoreAddress;
  std::string iosStoreAddress;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void Start() override;

  void MusicControl();
  void SoundControl();
  void VibrationControl();
  void Credits();
  void Language();
  void ShareGame() {}
  // Opens the store page of the running phone platform; elsewhere nothing opens.
  void MoreGames();

 private:
  void MusicOff();
  void MusicOn();
  void SoundOff();
  void SoundOn();
  void VibrationOff();
  void VibrationOn();

  BOOST_DESCRIBE_CLASS(SettingsManager, (),
                       (referenceManager, creditsWindow, languageWindow, panelData, MusicObject,
                        musicImage, soundImage, vibrationImage, isMusic, isSound, isVibration,
                        androidStoreAddress, iosStoreAddress, MusicControl, SoundControl,
                        VibrationControl, Credits, Language, ShareGame, MoreGames),
                       (), ())
};
