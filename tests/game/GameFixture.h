#pragma once
// Plays the island's content in-process: a fresh Content (so every data asset
// starts from its stored values), a Runtime stepped at 60 frames per second, a
// preferences file in a temporary folder and recorders for sound and vibration.
// Restart() quits and starts again on the same preferences file, as a relaunch.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/assets/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/device/RecordingVibrator.h"
#include "engine/device/WallClock.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Session.h"
#include "engine/scene/GameObject.h"
#include "game/GameTypes.h"
#include "tests/support/Lookup.h"
#include "tests/support/TempDir.h"

namespace gametest {

inline constexpr double kFrame = 1.0 / 60;

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RunSettings settings;
    settings.mixer = &mixer;
    settings.vibrator = &vibrator;
    settings.prefsFile = prefsPath();
    settings.logEcho = false;
    session.emplace(settings, RegisterContentTypes);
  }

  // The run context puts back what a test changed: the clock it pinned, the
  // sound it turned off.
  void TearDown() override {
    Close();
    session.reset();
  }

  // Fresh content with every asset at its stored value; tests may change the
  // assets before Open() to shape a case.
  void LoadContent() {
    Close();
    session->Load(DRIFTWOOD_CONTENT_DIR);
    runtime = &session->runtime();
    content = &session->content();
  }

  void Open(std::string_view scene = "Island") {
    if (!content) LoadContent();
    ASSERT_TRUE(session->Open(scene)) << "no scene \"" << scene << "\"";
  }

  // Quits the game (the quit save runs) and drops the content.
  void Close(bool quit = true) {
    session->Close(quit);
    runtime = nullptr;
    content = nullptr;
  }

  // A launch of the island: fresh content, the saved preferences, the scene open.
  void Launch() {
    LoadContent();
    Open();
  }

  // Quits (the quit save runs), then starts the game again on the same file.
  void Restart() {
    Close();
    OpenPrefs();
    LoadContent();
  }
  // The process is killed: no quit save, only what is on disk is found again.
  void KillAndRestart() {
    Close(false);
    OpenPrefs();
    LoadContent();
  }
  // The preferences file as it is on disk now.
  nlohmann::json OnDisk() const {
    std::ifstream in(prefsPath());
    if (!in) return nlohmann::json::object();
    return nlohmann::json::parse(in, nullptr, false);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->Step(kFrame);
  }
  // Steps until the frame counter reads `frame`.
  void ToFrame(int frame) {
    while (engine::Time::frameCount() < frame) runtime->Step(kFrame);
  }
  std::filesystem::path prefsPath() const { return dir / "prefs.json"; }
  const engine::TypeRegistry& registry() const { return session->registry(); }

  // Look-ups that must succeed: one that finds nothing fails the test at the
  // caller's line with the name or path, and ends it.
  template <class T>
  T* Asset(std::string_view name,
           const std::source_location& where = std::source_location::current()) const {
    T* asset = content->assets().Get<T>(name);
    if (!asset) testsupport::FailLookup("no data asset \"" + std::string(name) + "\"", where);
    return asset;
  }

  engine::GameObject* Find(std::string_view path, const std::source_location& where =
                                                      std::source_location::current()) const {
    engine::GameObject* object = runtime->scene().Find(path);
    if (!object) testsupport::FailLookup("no object at \"" + std::string(path) + "\"", where);
    return object;
  }
  // For tests of what is not there.
  bool Exists(std::string_view path) const { return runtime->scene().Find(path) != nullptr; }

  template <class T>
  T* Get(std::string_view path,
         const std::source_location& where = std::source_location::current()) const {
    T* component = Find(path, where)->template GetComponent<T>();
    if (!component) {
      testsupport::FailLookup("the object at \"" + std::string(path) + "\" has no such component",
                              where);
    }
    return component;
  }

  // The island's sources carry no clips; give the click one so the recorder sees it.
  void WireClickSound() {
    if (!clickClip) clickClip = engine::AudioClip::Create("click", 1, 44100, {0.0f, 0.0f});
    Get<engine::AudioSource>("SFX/Click")->clip = clickClip.get();
    mixer.Clear();
  }
  int Plays() const {
    int n = 0;
    for (const auto& e : mixer.events()) n += e.kind == engine::RecordingMixer::Kind::Play ? 1 : 0;
    return n;
  }
  // The sources that played, in order ("SFX/Click").
  std::vector<std::string> PlayedSources() const {
    std::vector<std::string> out;
    for (const auto& e : mixer.events()) {
      if (e.kind == engine::RecordingMixer::Kind::Play) out.push_back(e.sourcePath);
    }
    return out;
  }

  int CountNamed(std::string_view name) const {
    int n = 0;
    for (engine::GameObject* o : runtime->scene().objects()) n += o->name() == name ? 1 : 0;
    return n;
  }

  testsupport::TempDir dir;
  engine::RecordingMixer mixer;
  engine::RecordingVibrator vibrator;
  // After the back ends its run context points at, so it lets go of them first.
  std::optional<engine::Session> session;
  // The session's, while content is loaded.
  engine::Runtime* runtime = nullptr;
  engine::Content* content = nullptr;
  std::unique_ptr<engine::AudioClip> clickClip;

 private:
  void OpenPrefs() { session->run().ReopenPrefs(); }
};

}  // namespace gametest
