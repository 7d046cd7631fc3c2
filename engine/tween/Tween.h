#pragma once
// A weak handle to a running tween, returned by the factories in Tweens.h. The
// setters chain and take effect from the tween's next update:
//
//   engine::tween::Scale(t, engine::vec3::one, 0.5f).SetEase(engine::Ease::OutBack).OnComplete(f);
//
// On a finished or killed tween (or an empty handle) they do nothing.

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class TweenState;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // Default OutQuad.
  Tween& SetEase(Ease ease);
  // Seconds of scaled time before it starts; the start value is taken then.
  Tween& SetDelay(float seconds);
  // `count` plays in all (-1: endless; 0 counts as 1).
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Fires once when the last loop ends, or on Kill(true); never when the target is destroyed.
  Tween& OnComplete(std::function<void()> callback);

  // Stops it where it is; with `complete` jumps to the end value and fires the callback.
  void Kill(bool complete = false);
  bool active() const;

 private:
  std::weak_ptr<TweenState> state_;
};

}  // namespace engine
