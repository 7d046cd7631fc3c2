/*
 * Forwards settings and stops to the tween's state through a weak pointer. Each method locks it
 * before touching the state, so a handle that is empty or has outlived its tween does nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Debug.h"
#include "engine/tween/TweenState.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  if (auto s = state_.lock()) s->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Negated so that NaN is caught along with negative values.
  if (!(seconds >= 0.0f)) {
    Debug::Log("Tween delay " + std::to_string(seconds) +
               " is not a number of seconds >= 0; 0 used");
    seconds = 0.0f;
  }
  if (auto s = state_.lock()) s->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto s = state_.lock()) {
    s->loops = count < 0 ? -1 : count == 0 ? 1 : count;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  auto s = state_.lock();
  // A tween that has already ended stops here, so a repeated Kill has no effect.
  if (!s || !s->active()) return;
  if (complete)
    s->Complete();
  else
    s->End();
}

bool Tween::active() const {
  auto s = state_.lock();
  return s && s->active() && !s->targetGone();
}

}  // namespace engine
