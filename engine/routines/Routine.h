#pragma once
// Return type of a timed routine, a C++20 coroutine:
//
//   engine::Routine Splash() { panel->SetActive(true); co_await engine::WaitForSeconds(2.5f); ... }
//   StartRoutine(Splash());
//
// Nothing runs until a component starts it; StartRoutine then runs it at once up
// to its first co_await. An unstarted Routine frees its frame when it goes.

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/routines/RoutineState.h"

namespace engine {

class Routine {
 public:
  struct promise_type {
    RoutineState state;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Stays suspended at the end so the scheduler frees the frame in one place.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Ends the routine; the scheduler passes the exception on to the frame loop.
    void unhandled_exception() noexcept { state.exception = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // False once started (or moved from).
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  friend class RoutineScheduler;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
