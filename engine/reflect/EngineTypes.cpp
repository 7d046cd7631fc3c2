#include "engine/reflect/EngineTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
  // One line per engine component or asset type, added by the module that
  // defines it. The reference kinds "object", "component", "asset" and
  // "template" are built in; modules add theirs here too (sprite, clip, material).
  registry.AddComponent<Rigidbody>("Rigidbody");
  registry.AddComponent<BoxCollider>("BoxCollider");
  registry.AddComponent<SphereCollider>("SphereCollider");
  registry.AddComponent<CapsuleCollider>("CapsuleCollider");
}

}  // namespace engine
