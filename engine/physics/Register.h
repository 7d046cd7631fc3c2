#pragma once

namespace engine {

class TypeRegistry;

// Rigid bodies and colliders.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
