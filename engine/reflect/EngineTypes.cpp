#include "engine/reflect/EngineTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
  // One line per engine component or asset kind, added by the module that
  // defines it (e.g. registry.AddComponent<Camera>("Camera");). The reference
  // kinds "object", "component", "asset" and "template" are built in.
  (void)registry;
}

}  // namespace engine
