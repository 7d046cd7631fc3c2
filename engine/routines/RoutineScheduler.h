#pragma once
// Runs the timed routines of one Runtime. The frame loop calls it at three points:
// after each fixed step, in the routine phase after Update, and at the end of the
// frame. A routine ends when it returns, when it is stopped, or when its owner
// component is destroyed or its object deactivated; its frame is freed at the
// latest at the next scan of the list it waits in (or when the scheduler goes).

#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"

namespace engine {

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // The routines of the running Runtime, or null when none runs (it sets itself).
  static RoutineScheduler* Current() { return current_; }

  // Runs the routine at once up to its first wait. Refused, with a log line, for an
  // empty Routine or an owner that is not active or is being destroyed.
  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);

  // Frame phases, in the order of a frame.
  void RunFixedStep();
  void RunFrame();
  void RunEndOfFrame();

  // Routines started and not yet freed.
  int count() const { return count_; }

 private:
  friend class Runtime;
  friend class Wait;
  friend class RoutineHandle;
  static RoutineScheduler* current_;

  void Stop(RoutineState& state);
  void Suspend(RoutineState& state, const Wait& wait);
  void SuspendOn(RoutineState& state, std::shared_ptr<RoutineState::Control> awaited);
  void Resume(RoutineState& state);
  void Free(RoutineState& state);
  // Stopped, or its owner is gone or was deactivated since the routine started.
  bool Ended(const RoutineState& state) const;
  bool Ready(const RoutineState& state) const;
  void ResumeAll(std::vector<RoutineState*>& list);

  RoutineState* head_ = nullptr;
  int count_ = 0;
  std::vector<RoutineState*> waiting_;  // timed, frame, condition and routine waits
  std::vector<RoutineState*> fixed_;
  std::vector<RoutineState*> endOfFrame_;
  std::vector<RoutineState*> scratch_;
  std::vector<RoutineState*> kept_;
};

}  // namespace engine
