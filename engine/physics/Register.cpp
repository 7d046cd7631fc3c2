/*
 * Adds the physics components to a TypeRegistry, each under the name of its class. SphereCollider
 * and the other concrete shapes are added, while their base Collider gets no entry here.
 */
#include "engine/physics/Register.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/VehicleController.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  registry.AddComponent<Rigidbody>("Rigidbody");
  registry.AddComponent<BoxCollider>("BoxCollider");
  registry.AddComponent<SphereCollider>("SphereCollider");
  registry.AddComponent<CapsuleCollider>("CapsuleCollider");
  registry.AddComponent<VehicleController>("VehicleController");
}

}  // namespace engine
