#pragma once
// A weak handle to a started routine: copy it freely; stopping a finished or
// stopped routine, or an empty handle, does nothing. `co_await handle` inside
// another routine waits until that routine has ended (at once if it already has).

#include <coroutine>
#include <memory>

#include "engine/routines/RoutineState.h"

namespace engine {

class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool running() const { return control_ && control_->state != nullptr; }
  void Stop();

  bool await_ready() const noexcept { return !running(); }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> routine) const {
    return Suspend(routine.promise().state);
  }
  void await_resume() const noexcept {}

  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return a.control_ == b.control_;
  }

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::shared_ptr<RoutineState::Control> control)
      : control_(std::move(control)) {}
  // False: do not suspend (the routine waited for has ended, or is the waiter itself).
  bool Suspend(RoutineState& waiter) const;

  std::shared_ptr<RoutineState::Control> control_;
};

}  // namespace engine
