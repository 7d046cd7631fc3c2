#include "engine/tween/TweenState.h"

#include "engine/scene/MissingReference.h"
#include "engine/scene/Ref.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// The same allowance as timed waits: float frame deltas summed to whole
// multiples of a duration end on that frame, not the next.
double Tolerance(double seconds) {
  return 1e-6 + 1e-6 * seconds;
}
}  // namespace

TweenState::TweenState(float duration, std::shared_ptr<Anchor> target)
    : duration_(duration), target_(std::move(target)), createdFrame_(Time::frameCount()) {}

bool TweenState::targetGone() const {
  return target_ && (!target_->alive || TargetDestroying());
}

void TweenState::ApplyFraction(double fraction) {
  if (loopType == LoopType::Yoyo && loop_ % 2 == 1) fraction = 1.0 - fraction;
  const float f = static_cast<float>(fraction);
  Apply(f >= 1.0f ? 1.0f : f <= 0.0f ? 0.0f : ApplyEase(ease, f));
}

bool TweenState::Advance(double seconds) {
  elapsed_ += seconds;
  if (!begun_) {
    if (elapsed_ + Tolerance(delay) < delay) return false;
    begun_ = true;
    elapsed_ = elapsed_ > delay ? elapsed_ - delay : 0.0;
    Begin();
  }
  const bool endless = loops < 0;
  const int last = loops < 1 ? 0 : loops - 1;
  if (duration_ <= 0.0f) {
    // Every loop takes no time: an endless one shows one loop's end per update.
    if (endless) {
      ApplyFraction(1.0);
      if (loopType == LoopType::Incremental) Increment();
      ++loop_;
      return false;
    }
    while (loop_ < last) {
      if (loopType == LoopType::Incremental) Increment();
      ++loop_;
    }
    ApplyFraction(1.0);
    return true;
  }
  const double d = duration_;
  while (elapsed_ + Tolerance(d) >= d) {
    if (!endless && loop_ >= last) {
      ApplyFraction(1.0);
      return true;
    }
    elapsed_ = elapsed_ > d ? elapsed_ - d : 0.0;
    if (loopType == LoopType::Incremental) Increment();
    ++loop_;
  }
  ApplyFraction(elapsed_ / d);
  return false;
}

void TweenState::Complete() {
  if (!active_) return;
  if (targetGone()) {
    active_ = false;
    return;
  }
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  if (loops > 0) {
    while (loop_ < loops - 1) {
      if (loopType == LoopType::Incremental) Increment();
      ++loop_;
    }
  }
  ApplyFraction(1.0);
  Finish();
}

void TweenState::Finish() {
  active_ = false;
  // Moved out first: the callback may start tweens or drop the last handle.
  if (auto callback = std::move(onComplete)) Guarded("a tween's OnComplete callback", callback);
}

}  // namespace engine
