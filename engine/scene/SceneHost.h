#pragma once
// What runs the active scene. The frame runner (engine/runtime/Runtime.h) is one:
// it makes itself current while it lives. Modules below the runner reach the
// running frame through this hook (and RoutineScheduler::Current(),
// TweenManager::Current(), Time), never by including the runner.

#include <functional>
#include <memory>

namespace engine {

class Scene;

class SceneHost {
 public:
  // The host constructed last and still alive, or null.
  static SceneHost* Current() { return current_; }

  virtual Scene& scene() = 0;
  // Replaces the active scene now, unloading the old one.
  virtual void SetScene(std::unique_ptr<Scene> scene) = 0;
  // Work to run after the frame's destroyed objects are swept (scene loads).
  virtual void AtEndOfFrame(std::function<void()> action) = 0;

 protected:
  SceneHost() : previous_(current_) { current_ = this; }
  ~SceneHost() { current_ = previous_; }
  SceneHost(const SceneHost&) = delete;
  SceneHost& operator=(const SceneHost&) = delete;

 private:
  static inline SceneHost* current_ = nullptr;
  SceneHost* previous_;
};

}  // namespace engine
