#pragma once
// Plays the game without a window: a fixed simulated frame rate (every frame
// lasts exactly 1/fps s) for a number of frames, an optional scenario script,
// then the application-quit notice and a summary or a JSON dump of the state.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "engine/input/Screen.h"

namespace engine {
class Runtime;
}

namespace driftwood {

struct HeadlessOptions {
  std::string contentDir;  // empty: the built-in island
  std::string scene;       // empty: the project's start scene
  int frames = 600;
  double fps = 60.0;
  int screenWidth = engine::Screen::kReferenceWidth;
  int screenHeight = engine::Screen::kReferenceHeight;
  std::string scriptFile;
  std::string prefsFile;  // empty: the user's data folder
  std::string dumpFile;   // empty: a short summary; "-": standard output
  // Non-empty: the active scene as it stands after the run, written as content
  // (a designer keeps what a script built, such as planted trees).
  std::string writeSceneFile;
  uint64_t seed = 1;
  // The game plays itself (the next-goal rule on the joystick) and the run prints
  // the frame of each milestone it reaches.
  bool autoplay = false;
  // Non-empty: the run's milestones and, every `timelineEvery` frames, its
  // counters and money, written to this file as JSON (see Timeline.h).
  std::string timelineFile;
  int timelineEvery = 60;
  // Called after every frame (the screenshot front end draws here); a non-empty
  // result ends the run with that message and status kExitFailed.
  std::function<std::string(engine::Runtime&)> afterFrame;
};

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadCommandLine = 2;  // also a bad script
inline constexpr int kExitBadContent = 3;
inline constexpr int kExitNotSaved = 4;  // the run's last save failed
inline constexpr int kExitFailed = 5;    // the run could not do its job (no picture written)

int RunHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

// The content folder of the built-in island: the installed one relative to the
// executable when there is one, else the source tree's.
std::string DefaultContentDir();

}  // namespace driftwood
