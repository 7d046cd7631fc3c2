// Drives the window as a player would, through SDL's own event queue: a finger
// goes down on the lower half of the screen (the joystick's area), moves up and
// is held. The stick must take it and point up; once the island has a player,
// the player must walk.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/frontend/Frontend.h"
#include "app/frontend/GameWindow.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/device/RecordingVibrator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Window.h"
#include "tests/support/TempDir.h"

namespace {

void PushFinger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 7;
  e.tfinger.x = x;  // 0..1 across the window, y down
  e.tfinger.y = y;
  e.tfinger.pressure = 1.0f;
  SDL_PushEvent(&e);
}

struct WindowFixture : ::testing::Test {
  WindowFixture() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    o.width = 270;
    o.height = 480;
    o.run.prefsFile = (dir / "prefs.json").string();
    frontend = std::make_unique<driftwood::Frontend>(o);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(frontend->Frame(1.0 / 60.0));
  }
  testsupport::TempDir dir;
  driftwood::WindowOptions o;
  std::unique_ptr<driftwood::Frontend> frontend;
};

TEST_F(WindowFixture, AFingerOnTheLowerHalfMovedUpAndHeldDrivesTheStick) {
  std::string error;
  ASSERT_TRUE(frontend->Start(error)) << error;
  Frames(200);  // past the splash
  auto& scene = frontend->runtime().scene();
  auto* stick = scene.FindObjectOfType<engine::Joystick>();
  ASSERT_TRUE(stick);
  engine::GameObject* player = scene.FindWithTag("Player");
  const engine::Vec3 start = player ? player->transform().position() : engine::Vec3(0.0f);

  PushFinger(SDL_FINGERDOWN, 0.5f, 0.75f);
  Frames(2);
  EXPECT_TRUE(stick->held());
  PushFinger(SDL_FINGERMOTION, 0.5f, 0.65f);
  Frames(30);
  EXPECT_TRUE(stick->held());
  EXPECT_GT(stick->Vertical(), 0.9f);
  EXPECT_NEAR(stick->Horizontal(), 0.0f, 0.05f);
  if (player) {
    // Up on the stick is away from the camera, which looks along +z.
    EXPECT_GT(player->transform().position().z - start.z, 0.5f);
  }

  PushFinger(SDL_FINGERUP, 0.5f, 0.65f);
  Frames(2);
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(stick->Vertical(), 0.0f);
}

TEST_F(WindowFixture, EscapeClosesTheTopWindowAndClosingTheWindowQuits) {
  std::string error;
  ASSERT_TRUE(frontend->Start(error)) << error;
  Frames(200);
  auto* build =
      frontend->runtime().scene().Find("Canvas/BuildWindow")->GetComponent<engine::Window>();
  build->TurnOn();
  Frames(20);
  ASSERT_TRUE(build->isOn());
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&key);
  Frames(20);
  EXPECT_FALSE(build->isOn());
  EXPECT_FALSE(build->gameObject().activeSelf());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(frontend->Frame(1.0 / 60.0));
}

// The web build hands the front end the browser's vibration and asks for the
// sounds to be written down; both go through the front end's run context, so
// they are in place from the start and put back at the end.
TEST_F(WindowFixture, AGivenVibratorAndTheSoundRecordLastForTheRun) {
  engine::RecordingVibrator vibrator;
  engine::Vibrator* const platformVibrator = &engine::Vibrator::Current();
  engine::AudioMixer* const platformMixer = &engine::AudioListener::mixer();
  o.vibrator = &vibrator;
  o.recordSounds = true;
  frontend = std::make_unique<driftwood::Frontend>(o);
  std::string error;
  ASSERT_TRUE(frontend->Start(error)) << error;
  ASSERT_TRUE(frontend->sounds());
  EXPECT_EQ(&engine::Vibrator::Current(), &vibrator);
  EXPECT_EQ(&engine::AudioListener::mixer(), frontend->sounds());

  Frames(200);
  // From the scene's first frame on: the music that starts with it is there.
  bool music = false;
  for (const auto& e : frontend->sounds()->events()) music = music || e.sourcePath == "Music";
  EXPECT_TRUE(music) << frontend->sounds()->events().size() << " sounds";

  frontend.reset();
  EXPECT_EQ(&engine::Vibrator::Current(), platformVibrator);
  EXPECT_EQ(&engine::AudioListener::mixer(), platformMixer);
}

#ifdef DRIFTWOOD_INSPECTOR
TEST_F(WindowFixture, F1TogglesTheInspectorOverTheGame) {
  std::string error;
  ASSERT_TRUE(frontend->Start(error)) << error;
  Frames(5);
  SDL_Event f1{};
  f1.type = SDL_KEYDOWN;
  f1.key.keysym.scancode = SDL_SCANCODE_F1;
  SDL_PushEvent(&f1);
  Frames(3);
  EXPECT_TRUE(frontend->inspectorOpen());
  // The sun's light, selected, shows its fields for editing.
  frontend->Inspect(frontend->runtime().scene().Find("Sun"));
  Frames(2);
  if (const char* shot = std::getenv("DRIFTWOOD_INSPECTOR_SHOT")) {
    frontend->window().SaveScreenshot(shot);
  }
  SDL_PushEvent(&f1);
  Frames(1);
  EXPECT_FALSE(frontend->inspectorOpen());
}
#endif

}  // namespace
