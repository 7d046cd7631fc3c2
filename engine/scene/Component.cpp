#include "engine/scene/Component.h"

#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/time/Runtime.h"

namespace engine {

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  gameObject_->scene().EnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Runtime* runtime = Runtime::Current();
  if (!runtime) {
    Debug::Log("StartRoutine needs a running Runtime; the routine does not start");
    return {};
  }
  return runtime->routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  handle.Stop();
}

void Component::StopAllRoutines() {
  if (Runtime* runtime = Runtime::Current()) runtime->routines().StopAll(*this);
}

}  // namespace engine
