/*
 * Passes each trigger entry to the manager, or drops it without one.
 */
#include "game/combat/CheckPointEvent.h"

void CheckPointEvent::OnTriggerEnter(engine::Collider& other) {
  if (engine::RaceCheckpointManager* manager = cpManager.get()) {
    manager->CheckPointEntered(*this, other);
  }
}
