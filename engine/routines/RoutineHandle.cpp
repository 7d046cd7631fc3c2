/*
 * Passes a handle's requests to the routine's scheduler, reached through the shared control block
 * for as long as that still points at a state.
 */
#include "engine/routines/RoutineHandle.h"

#include "engine/log/Debug.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

void RoutineHandle::Stop() {
  if (running()) control_->state->scheduler->Stop(*control_->state);
}

bool RoutineHandle::Suspend(RoutineState& waiter) const {
  if (!running()) return false;
  // A routine waiting for its own end would never resume.
  if (control_->state == &waiter) {
    Debug::Log("A routine cannot wait for itself; it goes on at once");
    return false;
  }
  waiter.scheduler->SuspendOn(waiter, control_);
  return true;
}

}  // namespace engine
