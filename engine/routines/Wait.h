#pragma once
// What a timed routine waits for: `co_await engine::WaitForSeconds(2.5f);`. A Wait
// is a small value, so one built once can be awaited again and again.
//
// Every wait except awaiting another routine resumes on a later frame than the one
// it began in, never the same one. A wait of t seconds resumes in the routine phase
// of the first later frame whose accumulated time since the wait began reaches t,
// within a tolerance of 1e-6 s + 1e-6 * t (frame deltas are floats, so 150 frames of
// 1/60 s or 125 of 0.02 s must count as exactly 2.5 s). A routine started in a
// frame's Update counts its first wait from that frame.

#include <coroutine>
#include <functional>

namespace engine {

struct RoutineState;

class Wait {
 public:
  enum class Kind : unsigned char {
    Seconds,          // scaled time: stands still at time scale 0
    SecondsRealtime,  // real time, whatever the time scale
    Frames,           // a number of frames, at least one
    FixedStep,        // after the next fixed step (none run at time scale 0)
    EndOfFrame,       // at the end of the frame, before destroyed objects are removed
    Until,            // the first later frame on which the condition is true
    While,            // the first later frame on which the condition is false
  };

  Wait(Kind kind, double amount) : kind_(kind), amount_(amount) {}
  Wait(Kind kind, std::function<bool()> condition)
      : kind_(kind), condition_(std::move(condition)) {}

  Kind kind() const { return kind_; }
  // Seconds for the timed kinds, frames for Frames.
  double amount() const { return amount_; }
  const std::function<bool()>& condition() const { return condition_; }

  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    Suspend(routine.promise().state);
  }
  void await_resume() const noexcept {}

 private:
  void Suspend(RoutineState& state) const;

  Kind kind_;
  double amount_ = 0.0;
  std::function<bool()> condition_;
};

// Seconds of scaled time; negative counts as 0 (the next frame).
Wait WaitForSeconds(float seconds);
// Seconds of real time, ignoring the time scale.
Wait WaitForSecondsRealtime(float seconds);
Wait NextFrame();
// Resumes `frames` frames later; fewer than 1 counts as 1.
Wait WaitFrames(int frames);
Wait WaitForFixedUpdate();
Wait WaitForEndOfFrame();
// The condition is tested in the routine phase of each later frame.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

}  // namespace engine
