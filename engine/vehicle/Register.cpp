/*
 * Enters the race manager in the caller's type registry under the name that identifies it there.
 */
#include "engine/vehicle/Register.h"

#include "engine/physics/Collider.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/RaceCheckpointManager.h"

namespace engine {

void RegisterVehicleTypes(TypeRegistry& registry) {
  registry.AddComponent<RaceCheckpointManager>("RaceCheckpointManager");
}

}  // namespace engine
