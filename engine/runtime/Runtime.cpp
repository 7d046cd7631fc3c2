#include "engine/runtime/Runtime.h"

#include <algorithm>

#include "engine/input/InputFeed.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/MissingReference.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Runtime* Runtime::current_ = nullptr;

Runtime::Runtime()
    : previous_(current_),
      previousTime_(Time::current_),
      previousRoutines_(RoutineScheduler::current_),
      previousTweens_(TweenManager::current_),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenManager>()),
      scene_(std::make_unique<Scene>()) {
  current_ = this;
  Time::current_ = &time_;
  RoutineScheduler::current_ = routines_.get();
  TweenManager::current_ = tweens_.get();
  // Presses and held keys of an earlier run must not leak into this one.
  InputFeed::Reset();
  EventSystem::Reset();
}

Runtime::~Runtime() {
  // Components may read the time while they are destroyed.
  scene_.reset();
  // Routine frames may hold tween handles; both go after the scene.
  RoutineScheduler::current_ = nullptr;
  TweenManager::current_ = nullptr;
  routines_.reset();
  tweens_.reset();
  RoutineScheduler::current_ = previousRoutines_;
  TweenManager::current_ = previousTweens_;
  current_ = previous_;
  Time::current_ = previousTime_;
}

void Runtime::SetScene(std::unique_ptr<Scene> scene) {
  scene_.reset();
  scene_ = scene ? std::move(scene) : std::make_unique<Scene>();
}

void Runtime::AtEndOfFrame(std::function<void()> action) {
  endOfFrame_.push_back(std::move(action));
}

void Runtime::Step(double deltaSeconds) {
  Time::State& t = time_;

  // 1. Time advances. The real delta is clamped so one long frame cannot run an
  //    unbounded number of fixed steps.
  const float unscaled =
      static_cast<float>(std::clamp(deltaSeconds, 0.0, static_cast<double>(t.maximumDeltaTime)));
  t.frameCount += 1;
  t.unscaledDeltaTime = unscaled;
  t.unscaledTime += unscaled;
  t.deltaTime = unscaled * t.timeScale;
  t.frameDeltaTime = t.deltaTime;
  t.time += t.deltaTime;

  //    Work fed from outside at the start of the frame (a scenario script's
  //    actions) sees the new frame number and runs before anything else of it.
  if (frameStart_) frameStart_();

  // 2. Start for every live component that has not started yet.
  scene_->RunStarts();

  // 3. Fixed steps on accumulated scaled time; none at time scale 0. A tiny
  //    tolerance keeps deltas that are whole multiples of the step from losing
  //    one to rounding. Each fixed step: FixedUpdate on all, then one physics
  //    step of exactly the fixed delta (moves pushed, simulated, bodies written
  //    back, trigger and contact events delivered). At most
  //    maximumFixedStepsPerFrame of them: the scaled time that feeds them is
  //    capped, and a request to end the process stops them early.
  const double step = t.fixedDeltaTime;
  const double tolerance = step * 1e-6;
  const double most = std::max(t.maximumFixedStepsPerFrame, 0) * step;
  const double fed = fixedAccumulator_ + t.deltaTime;
  fixedAccumulator_ = fed >= 0.0 ? std::min(fed, most) : 0.0;  // a NaN scale feeds nothing
  fixedStepsLastFrame_ = 0;
  t.inFixedTimeStep = true;
  t.deltaTime = t.fixedDeltaTime;
  while (fixedAccumulator_ + tolerance >= step && !interrupted()) {
    fixedAccumulator_ -= step;
    t.fixedTime += step;
    ++fixedStepsLastFrame_;
    scene_->RunFixedUpdate();
    scene_->RunPhysicsStep(t.fixedDeltaTime);
    // Fixed-step waits resume once the step's physics is done.
    routines_->RunFixedStep();
  }
  if (fixedAccumulator_ < 0.0 || interrupted()) fixedAccumulator_ = 0.0;
  t.inFixedTimeStep = false;
  t.deltaTime = t.frameDeltaTime;

  // 4. Input for the frame is latched (touch phases, "pressed this frame"), then
  //    the UI takes the presses that begin on its controls (buttons, joystick)
  //    before any Update sees them.
  InputFeed::Latch(t.unscaledDeltaTime);
  EventSystem::Process(*scene_);

  // 5. Update on every live component.
  scene_->RunUpdate();

  // 6. Timed routines and delayed calls whose wait is over resume.
  routines_->RunFrame();
  scene_->delayedCalls().Run(t.time);

  // 7. Tweens advance by the scaled delta; completion callbacks fire.
  tweens_->Update();

  // 8. LateUpdate on every live component.
  scene_->RunLateUpdate();

  // 9. The front end renders (absent when headless).

  // 10. End of frame: end-of-frame waits resume (objects destroyed this frame are
  //     still there, but their routines no longer run), destroyed objects are
  //     removed, then queued work (scene loads) runs.
  routines_->RunEndOfFrame();
  scene_->RunEndOfFrame();
  std::vector<std::function<void()>> actions;
  actions.swap(endOfFrame_);
  for (auto& action : actions) Guarded("an end-of-frame action", action);
}

void Runtime::Run(int frames, double deltaSeconds) {
  for (int i = 0; i < frames && !quit_ && !interrupted(); ++i) Step(deltaSeconds);
}

void Runtime::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  scene_->RunApplicationPause(paused);
}

void Runtime::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  scene_->RunApplicationFocus(focused);
}

void Runtime::Quit() {
  if (quit_) return;
  quit_ = true;
  scene_->RunApplicationQuit();
}

}  // namespace engine
