#pragma once
// The game in a window: loads the island, opens the window, and each frame
// turns SDL's events into engine input, steps the game by the real time that
// passed, draws it and plays its sounds. Also renders screenshots offscreen on
// top of the headless runner.

#include <memory>
#include <ostream>
#include <string>

#include "app/runner/HeadlessRunner.h"

union SDL_Event;

namespace engine {
class GameObject;
class Runtime;
class Content;
class RecordingMixer;
class Vibrator;
}  // namespace engine

class Autoplay;

namespace driftwood {

class GameWindow;

struct WindowOptions {
  HeadlessOptions run;       // content, scene, prefs, seed; script, fps and frames for screenshots
  bool framesGiven = false;  // the window closes itself after run.frames
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  std::string screenshot;  // a PNG of frame run.frames instead of a window
  // Where vibrations go (kept alive by the caller): the browser's vibration in
  // the web build; null, the desktop's, which has none.
  engine::Vibrator* vibrator = nullptr;
  // Also writes down every sound played (sounds()), for a dump of the running game.
  bool recordSounds = false;
  // The least share of the screen's pixels the world may be drawn at to hold
  // 30 frames a second (1: always full resolution; the UI always is).
  float worldScaleFloor = 1.0f;
};

// Status of RunWindow when no window can be opened (no display).
inline constexpr int kExitNoDisplay = -1;

// True when a display server is there to open a window on, or SDL was told
// which video driver to use.
bool HasDisplay();
// Plays in a window until it is closed (or after --frames). Progress is saved
// through the game's quit, focus and pause handlers.
int RunWindow(const WindowOptions& options, std::ostream& out, std::ostream& err);
// Plays like the headless runner and writes frame `run.frames` as a PNG.
int RunScreenshot(const WindowOptions& options, std::ostream& out, std::ostream& err);

class Frontend {
 public:
  explicit Frontend(WindowOptions options);
  ~Frontend();
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // Opens the window and the sound, loads the content and opens the scene.
  // False with `error` when the window cannot open; throws ContentError for
  // bad content.
  bool Start(std::string& error);
  // Start failed on the preferences file (a folder, unreadable, in use by
  // another game), not on the window: playing headless would not help.
  bool prefsRefused() const { return prefsRefused_; }
  // One frame: events, a game step of `deltaSeconds`, drawing. False once the
  // player has closed the window.
  bool Frame(double deltaSeconds);
  // Delivers the quit (the game saves) once.
  void Quit();

  engine::Runtime& runtime();
  const engine::Content& content() const;
  // The desktop inspector (F1) is showing; always false without one.
  bool inspectorOpen() const;
  // Selects an object in the inspector (as a click on its row in the tree does).
  void Inspect(engine::GameObject* object);
  GameWindow& window() { return *window_; }
  // What was played since Start, with recordSounds; null without.
  const engine::RecordingMixer* sounds() const;

 private:
  bool prefsRefused_ = false;
  struct Services;
  void Handle(const SDL_Event& event);

  WindowOptions options_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<Autoplay> autoplay_;  // --autoplay: the game plays itself
  double frameDelta_ = 0.0;             // of the frame being stepped, for autoplay
  bool closed_ = false;
};

}  // namespace driftwood
