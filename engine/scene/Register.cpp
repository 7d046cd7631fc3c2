/*
 * Enters StartEvents into the given registry under its own name.
 */
#include "engine/scene/Register.h"

#include "engine/scene/StartEvents.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterSceneTypes(TypeRegistry& registry) {
  registry.AddComponent<StartEvents>("StartEvents");
}

}  // namespace engine
