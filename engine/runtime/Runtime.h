#pragma once
// Runs frames: one Step advances time and calls every phase of the frame in
// order on the active scene. Everything is driven from outside by the frame
// delta, so a test or the headless runner gets the same result every run.
//
// The runner sits above every engine module it drives; none of them includes
// this header. The one upward call is Runtime::Current(), and only code above
// the engine modules makes it (the game, the app, tests, benchmarks). Below, a
// module reaches the running frame through the hooks the Runtime fills while it
// lives: SceneHost::Current() (the active scene, end-of-frame work),
// RoutineScheduler::Current(), TweenManager::Current() and Time.

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneHost.h"
#include "engine/time/Time.h"

namespace engine {

class RoutineScheduler;
class TweenManager;

class Runtime final : public SceneHost {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The Runtime constructed last and still alive.
  static Runtime* Current() { return current_; }

  Scene& scene() override { return *scene_; }
  // Replaces the active scene now, unloading the old one.
  void SetScene(std::unique_ptr<Scene> scene) override;

  // One frame of `deltaSeconds` of real time.
  void Step(double deltaSeconds);
  void Run(int frames, double deltaSeconds);
  // Work to run after the frame's destroyed objects are swept (scene loads).
  void AtEndOfFrame(std::function<void()> action) override;
  // Called in every Step right after time advances, before Start and the fixed steps.
  void SetFrameStart(std::function<void()> work) { frameStart_ = std::move(work); }
  // A flag a signal handler raises to end the process: while it is set, long
  // work inside a frame (the fixed steps) stops early and Run stops stepping.
  void SetInterruptFlag(const volatile std::sig_atomic_t* flag) { interrupt_ = flag; }
  bool interrupted() const { return interrupt_ && *interrupt_ != 0; }

  // Delivers OnApplicationQuit once; later calls do nothing.
  void Quit();
  bool hasQuit() const { return quit_; }
  // The front end reports the app going to the background and back, and the
  // window losing and gaining focus; each change is delivered once.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }

  Time::State& time() { return time_; }
  // Each Runtime has its own routines and tweens, so a fresh Runtime starts clean.
  RoutineScheduler& routines() { return *routines_; }
  TweenManager& tweens() { return *tweens_; }
  int fixedStepsLastFrame() const { return fixedStepsLastFrame_; }

 private:
  static Runtime* current_;
  Runtime* previous_;
  Time::State* previousTime_;
  RoutineScheduler* previousRoutines_;
  TweenManager* previousTweens_;

  Time::State time_;
  double fixedAccumulator_ = 0.0;
  const volatile std::sig_atomic_t* interrupt_ = nullptr;
  int fixedStepsLastFrame_ = 0;
  bool quit_ = false;
  bool paused_ = false;
  bool focused_ = true;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::function<void()>> endOfFrame_;
  std::function<void()> frameStart_;
};

}  // namespace engine
