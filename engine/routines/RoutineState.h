#pragma once
// The scheduler's bookkeeping for one running routine. It lives in the routine's
// coroutine promise, so starting a routine allocates only its frame and the
// small control block its handles share.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/routines/Wait.h"

namespace engine {

class Component;
class RoutineScheduler;
struct Anchor;

struct RoutineState {
  // Shared with every RoutineHandle; `state` is cleared the moment the routine
  // ends or is stopped, so a handle reads "not running" at once.
  struct Control {
    RoutineState* state = nullptr;
  };

  enum class Waiting : unsigned char { None, Wait, Routine };

  RoutineScheduler* scheduler = nullptr;
  std::coroutine_handle<> coroutine;
  std::shared_ptr<Control> control;

  // The owner ends the routine when it is destroyed or deactivated.
  Component* owner = nullptr;
  std::shared_ptr<Anchor> ownerAnchor;
  uint32_t deactivations = 0;

  // The current wait.
  Waiting waiting = Waiting::None;
  Wait::Kind kind = Wait::Kind::Frames;
  int startFrame = 0;
  double due = 0.0;  // seconds (scaled or real) or a frame number, by kind
  const std::function<bool()>* condition = nullptr;
  std::shared_ptr<Control> awaited;

  std::exception_ptr exception;
  bool stopped = false;
  bool running = false;  // inside resume(): not to be destroyed from below

  // Every live routine of a scheduler, for StopAll and teardown.
  RoutineState* prev = nullptr;
  RoutineState* next = nullptr;
};

}  // namespace engine
