// Component's timed routines, defined here rather than in engine/scene: routines
// sit above the scene (they end with their owner), and the scene only names them.

#include "engine/log/Debug.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"

namespace engine {

RoutineHandle Component::StartRoutine(Routine routine) {
  RoutineScheduler* routines = RoutineScheduler::Current();
  if (!routines) {
    Debug::Log("StartRoutine needs a running Runtime; the routine does not start");
    return {};
  }
  return routines->Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  handle.Stop();
}

void Component::StopAllRoutines() {
  if (RoutineScheduler* routines = RoutineScheduler::Current()) routines->StopAll(*this);
}

}  // namespace engine
