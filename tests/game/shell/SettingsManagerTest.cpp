// The settings window's switches and links: music, sound and vibration with their
// icons, saved and applied at the next start, the credits and language windows,
// and the store pages per platform.

#include "game/shell/SettingsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/OpenUrl.h"
#include "engine/input/Application.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Window.h"
#include "game/core/CD_Panel.h"
#include "game/core/GamePreferences.h"
#include "game/core/ReferenceManager.h"
#include "game/shell/GameController.h"
#include "tests/support/QuietRun.h"
#include "tests/support/TempDir.h"

using engine::PlayerPrefs;

namespace {

// Builds the settings window's parts by hand and lets a test relaunch them. The preferences file,
// sprites, clip and flags outlive each runtime, so a second Launch sees what the first one saved.
// Now() gathers the visible and audible effects of the three switches into one value, which tests
// compare with the state they expect.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The six icons share a name and size, so tests tell them apart by address alone.
    for (auto* sprite : {&musicOn, &musicOff, &soundOn, &soundOff, &vibrationOn, &vibrationOff}) {
      *sprite = engine::Sprite::Create("icon", 1, 1);
    }
    panel.musicSpriteOn = musicOn.get();
    panel.musicSpriteOff = musicOff.get();
    panel.soundSpriteOn = soundOn.get();
    panel.soundSpriteOff = soundOff.get();
    panel.vibrationSpriteOn = vibrationOn.get();
    panel.vibrationSpriteOff = vibrationOff.get();
    // One channel at 22050 samples a second with four times as many samples gives 4 s of silence,
    // longer than the tests let it play before comparing positions.
    clip = engine::AudioClip::Create("music", 1, 22050, std::vector<float>(22050 * 4, 0.0f));
  }
  void TearDown() override {
    // The scene goes first, while the sprites, clip and flags it points to still exist. The
    // platform is global and would otherwise carry over into the next test.
    runtime.reset();
    engine::Application::SetPlatform(engine::Platform::Desktop);
  }

  // A launch: a fresh scene with the settings window's parts on the same file.
  void Launch() {
    // Destroys the old runtime before the new one is built; assigning alone would have both alive
    // for a moment.
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>();
    // Set back on at each launch, so a saved "off" shows up only if the settings manager applies
    // it again.
    flags.Vibration = true;  // the asset's stored value
    // Open until Launch returns, so the batch covers all the wiring below.
    engine::Scene::ActivationBatch batch(runtime->scene());
    auto& scene = runtime->scene();
    engine::GameObject* hubObject = scene.CreateObject("Hub");
    auto* hub = hubObject->AddComponent<ReferenceManager>();
    auto* controller = hubObject->AddComponent<GameController>();
    // The path to the vibration flag: the settings get the hub, the hub holds the controller, and
    // the controller holds these preferences.
    controller->gamePreferences = &flags;
    hub->gameController = controller;
    settings = scene.CreateObject("Settings")->AddComponent<SettingsManager>();
    settings->OnEnableInit(hub);
    settings->panelData = &panel;
    music = scene.CreateObject("Music")->AddComponent<engine::AudioSource>();
    music->clip = clip.get();
    music->loop = true;
    settings->MusicObject = &music->gameObject();
    settings->musicImage = scene.CreateObject("MusicIcon")->AddComponent<engine::Image>();
    settings->soundImage = scene.CreateObject("SoundIcon")->AddComponent<engine::Image>();
    settings->vibrationImage = scene.CreateObject("VibrationIcon")->AddComponent<engine::Image>();
    // Goes through the addresses of the two fields, so the loop fills in the manager's own
    // pointers.
    for (auto* window : {&settings->creditsWindow, &settings->languageWindow}) {
      engine::GameObject* o = scene.CreateObject("Window");
      o->SetActive(false);
      *window = o->AddComponent<engine::Window>();
    }
    settings->androidStoreAddress = "https://play.example.com/store/apps/dev?id=1";
    settings->iosStoreAddress = "https://apps.example.com/developer/id2";
  }
  void Frames(int n) { runtime->Run(n, 1.0 / 60); }

  struct Shown {
    bool music, musicPlaying, sound, vibration;
    engine::Sprite *musicIcon, *soundIcon, *vibrationIcon;
    // Compares every member, the icons by pointer.
    bool operator==(const Shown&) const = default;
  };
  Shown Now() const {
    return {settings->MusicObject->activeSelf(),
            music->isPlaying(),
            !engine::AudioListener::paused() && engine::AudioListener::volume() == 1.0f,
            flags.Vibration,
            settings->musicImage->sprite,
            settings->soundImage->sprite,
            settings->vibrationImage->sprite};
  }
  Shown AllOn() const {
    return {true, true, true, true, musicOn.get(), soundOn.get(), vibrationOn.get()};
  }

  // Declared before the run context, which needs the directory's path when it is built and is
  // destroyed before it.
  testsupport::TempDir dir;
  engine::RunContext run{testsupport::QuietRun(dir / "prefs.json")};
  std::unique_ptr<engine::Sprite> musicOn, musicOff, soundOn, soundOff, vibrationOn, vibrationOff;
  std::unique_ptr<engine::AudioClip> clip;
  CD_Panel panel;
  GamePreferences flags;
  // Declared after the assets and flags its scene points to, so it is destroyed before them.
  std::unique_ptr<engine::Runtime> runtime;
  SettingsManager* settings = nullptr;
  engine::AudioSource* music = nullptr;
};

TEST_F(SettingsTest, WithNothingSavedEverySwitchStartsOnAndIsApplied) {
  Launch();
  // Set after the launch but before its first frame, so the full volume expected below must come
  // from the settings being applied in that frame.
  engine::AudioListener::SetVolume(0.3f);  // whatever the output was before
  Frames(1);
  EXPECT_TRUE(settings->isMusic && settings->isSound && settings->isVibration);
  EXPECT_EQ(Now(), AllOn());
}

TEST_F(SettingsTest, EachSwitchTurnsOffAndBackWithItsIcon) {
  Launch();
  Frames(30);
  settings->MusicControl();
  EXPECT_FALSE(settings->isMusic);
  EXPECT_FALSE(settings->MusicObject->activeSelf());
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(settings->musicImage->sprite, musicOff.get());
  settings->MusicControl();
  EXPECT_TRUE(music->isPlaying());
  // The music had played for 30 frames before the switch, so a zero here means a restart and not a
  // resume.
  EXPECT_EQ(music->time(), 0.0f) << "from the beginning";

  settings->VibrationControl();
  EXPECT_FALSE(flags.Vibration) << "the flag every vibrating caller tests";
  EXPECT_EQ(settings->vibrationImage->sprite, vibrationOff.get());
  settings->VibrationControl();
  EXPECT_EQ(Now(), AllOn());
}

TEST_F(SettingsTest, SoundOffSilencesTheMusicTooAndOnBringsItBackAtVolumeOne) {
  Launch();
  Frames(10);
  settings->SoundControl();
  EXPECT_TRUE(engine::AudioListener::paused());
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_EQ(settings->soundImage->sprite, soundOff.get());
  // The position after about 10 frames. It must stand still while paused and grow afterwards; with
  // under a second played in all, the 4 s loop cannot wrap and upset the comparison.
  const float at = music->time();
  Frames(30);
  EXPECT_EQ(music->time(), at) << "the music does not advance while the output is paused";
  settings->SoundControl();
  EXPECT_FALSE(engine::AudioListener::paused());
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_TRUE(music->isPlaying());
  Frames(30);
  EXPECT_GT(music->time(), at);
}

TEST_F(SettingsTest, SwitchesStickAcrossARestart) {
  Launch();
  Frames(1);
  settings->MusicControl();
  settings->SoundControl();
  settings->VibrationControl();
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt(SettingsManager::kMusicKey, -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(SettingsManager::kSoundKey, -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(SettingsManager::kVibrationKey, -1), 0);
  // Saved on the press: a relaunch reads them from the file.
  engine::AudioListener::Reset();
  run.ReopenPrefs();
  Launch();
  Frames(1);
  EXPECT_EQ(Now(), (Shown{false, false, false, false, musicOff.get(), soundOff.get(),
                          vibrationOff.get()}));
  // Now() reports sound off for a low volume alone, so the pause is checked separately.
  EXPECT_TRUE(engine::AudioListener::paused());
  // One press must flip the loaded "off" to "on"; a switch that ignored the saved value would
  // write 0 again.
  settings->SoundControl();
  EXPECT_EQ(PlayerPrefs::GetInt(SettingsManager::kSoundKey, -1), 1);
}

TEST_F(SettingsTest, ADamagedSavedSwitchReadsOnWithALogLine) {
  PlayerPrefs::SetInt(SettingsManager::kMusicKey, 7);
  // Started before the launch, so that it catches the line logged while the settings are read.
  engine::LogCapture log;
  Launch();
  Frames(1);
  EXPECT_TRUE(settings->isMusic);
  EXPECT_TRUE(log.Contains("musicOn holds 7, not 0 or 1; using 1"));
}

TEST_F(SettingsTest, CreditsAndLanguageOpenTheirWindows) {
  Launch();
  Frames(1);
  settings->Credits();
  EXPECT_TRUE(settings->creditsWindow->isOn());
  EXPECT_FALSE(settings->languageWindow->isOn());
  settings->Language();
  EXPECT_TRUE(settings->languageWindow->isOn());
}

TEST_F(SettingsTest, MoreGamesOpensTheStorePageOfThePhonePlatformOnly) {
  Launch();
  std::vector<std::string> opened;
  // Records the address instead of opening a browser, and returns true as if the page had opened.
  const engine::UrlLauncher previous = engine::SetUrlLauncher([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // An empty optional means that no address may be opened on that platform.
  const std::pair<engine::Platform, std::optional<std::string>> cases[] = {
      {engine::Platform::Android, settings->androidStoreAddress},
      {engine::Platform::IPhone, settings->iosStoreAddress},
      {engine::Platform::Desktop, std::nullopt},
      {engine::Platform::Web, std::nullopt},
      {engine::Platform::Editor, std::nullopt},
  };
  for (const auto& [platform, expected] : cases) {
    opened.clear();
    engine::Application::SetPlatform(platform);
    settings->MoreGames();
    EXPECT_EQ(opened, expected ? std::vector<std::string>{*expected} : std::vector<std::string>{})
        << static_cast<int>(platform);
  }
  // An address that is not a web page is refused, not run.
  settings->androidStoreAddress = "javascript:alert(1)";
  engine::Application::SetPlatform(engine::Platform::Android);
  opened.clear();
  settings->MoreGames();
  EXPECT_TRUE(opened.empty());
  // The launcher captures the local list by reference, so it must be replaced before the test
  // returns.
  engine::SetUrlLauncher(previous);
}

}  // namespace
