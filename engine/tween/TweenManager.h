#pragma once
// Runs the tweens of one Runtime, once a frame after the routines, by the scaled
// frame delta, in the order they were made. A tween made before this phase gets
// its first update in the same frame with no time passed (so a zero-duration tween
// takes its end value there); one made during or after it starts next frame.

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

namespace engine {

class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The tweens of the running Runtime, or null when none runs (it sets itself).
  static TweenManager* Current() { return current_; }

  Tween Add(std::shared_ptr<TweenState> state);
  void Update();
  // Kills every tween of the target; returns how many.
  int KillTarget(const Anchor* target, bool complete = false);
  // Tweens added and not yet ended.
  int count() const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
  std::vector<std::shared_ptr<TweenState>> added_;  // made during Update
  bool updating_ = false;

  friend class Runtime;
  static TweenManager* current_;
};

}  // namespace engine
