#pragma once
// One running tween: its timing (delay, duration, loops, ease) and the value it
// drives, supplied by a subclass. Owned by the TweenManager; Tween handles see it
// weakly. Times are seconds of scaled time.

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

struct Anchor;

class TweenState {
 public:
  TweenState(float duration, std::shared_ptr<Anchor> target);
  virtual ~TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  // Moves time on by `seconds`; true once the last loop has ended (the end value
  // is applied, the callback not yet fired).
  bool Advance(double seconds);
  // Ends after Advance returned true: fires the callback.
  void Finish();
  // Jumps to the end of the last loop (of the current one when endless) and
  // ends; fires the callback.
  void Complete();
  // Ends without touching the value or firing the callback.
  void End() { active_ = false; }
  bool active() const { return active_; }
  // A tween with a target ends silently once the target is destroyed (transform
  // tweens from the moment their object is marked for destruction).
  bool targetGone() const;
  const Anchor* target() const { return target_.get(); }
  int createdFrame() const { return createdFrame_; }

  Ease ease = Ease::OutQuad;
  float delay = 0.0f;
  int loops = 1;  // plays in all; negative: endless
  LoopType loopType = LoopType::Restart;
  std::function<void()> onComplete;

 protected:
  // Takes the start value, when the delay is over.
  virtual void Begin() = 0;
  // Sets the value at eased fraction `e` of the change: 0 start, 1 end exactly.
  virtual void Apply(float e) = 0;
  // Incremental loops: the next loop starts where this one ended.
  virtual void Increment() = 0;
  // Asked only while the target's anchor is alive.
  virtual bool TargetDestroying() const { return false; }

 private:
  void ApplyFraction(double fraction);

  float duration_;
  std::shared_ptr<Anchor> target_;
  int createdFrame_;
  double elapsed_ = 0.0;  // in the delay, then in the current loop
  int loop_ = 0;
  bool begun_ = false;
  bool active_ = true;
};

}  // namespace engine
