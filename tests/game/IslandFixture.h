/*
 * Runs the game's island scene in a test, cut off from the player's own preferences, the real
 * clock and the device's sound and vibration. SetUp only prepares the process-wide services and
 * registers the types. A test calls Launch before it steps frames or looks anything up, because
 * runtime and content are null until then. Restart goes through the same path and keeps the
 * preferences file, which is how saved progress is checked across launches.
 */
#pragma once
// The built-in island, loaded the way the game starts it, with a preferences
// file of the test's own and recording sound and vibration back ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Content.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/device/RecordingVibrator.h"
#include "engine/device/WallClock.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Runtime.h"
#include "game/GameTypes.h"

class IslandFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    engine::Debug::SetEcho(false);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name make the file unique to each test, so two tests do not read each other's
    // saves. It is removed here as well as in TearDown, in case an earlier run ended before its
    // clean-up.
    prefsPath =
        std::filesystem::temp_directory_path() /
        ("driftwood-" + std::string(info->test_suite_name()) + "-" + info->name() + ".json");
    std::filesystem::remove(prefsPath);
    // A pinned clock makes time-dependent results the same on every run.
    engine::WallClock::Pin(1'800'000'000);
    engine::AudioListener::SetMixer(&mixer);
    engine::Vibrator::SetCurrent(&vibrator);
    engine::Screen::SetSize(1080, 1920);
    engine::InputFeed::Reset();
    engine::RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
  }

  void TearDown() override {
    // The game goes first, while the mixer, vibrator and preferences it may use are still in
    // place. Only then are the global pointers to this fixture's members cleared, before those
    // members die.
    runtime.reset();
    content.reset();
    engine::PlayerPrefs::Reset();
    engine::AudioListener::SetMixer(nullptr);
    engine::Vibrator::SetCurrent(nullptr);
    engine::WallClock::Pin(std::nullopt);
    engine::Debug::SetEcho(true);
    std::filesystem::remove(prefsPath);
  }

  // A new launch: fresh data assets from content, the saved preferences, the scene.
  void Launch() {
    runtime.reset();
    content.reset();
    // Drops the values held in memory, so what the new launch sees comes from the file.
    engine::PlayerPrefs::Reset();
    engine::PlayerPrefs::Open(prefsPath);
    runtime = std::make_unique<engine::Runtime>();
    content = std::make_unique<engine::Content>(DRIFTWOOD_CONTENT_DIR, registry);
    content->OpenScene(*runtime, "Island");
  }

  // Quits the running game (saving) and launches again with the same preferences.
  void Restart() {
    runtime->Quit();
    Launch();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->Step(kFrame);
  }
  // Steps until the frame counter reads `frame`.
  void ToFrame(int frame) {
    while (engine::Time::frameCount() < frame) runtime->Step(kFrame);
  }

  template <class T>
  T& Asset(const char* name) {
    // A missing asset throws, which GoogleTest reports as a failure of the running test.
    T* asset = content->assets().Get<T>(name);
    if (!asset) throw std::runtime_error(std::string("no asset ") + name);
    return *asset;
  }
  template <class T>
  T& Get(const char* path) {
    engine::GameObject* object = runtime->scene().Find(path);
    if (!object) throw std::runtime_error(std::string("no object ") + path);
    T* c = object->GetComponent<T>();
    if (!c) throw std::runtime_error(std::string("no component on ") + path);
    return *c;
  }

  std::filesystem::path prefsPath;
  engine::TypeRegistry registry;
  engine::RecordingMixer mixer;
  engine::RecordingVibrator vibrator;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::Content> content;
};
