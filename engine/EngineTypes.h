#pragma once

namespace engine {

class TypeRegistry;

// The engine's own components, data assets and reference kinds: each module's
// list (engine/physics/Register.cpp, ...). The reference kinds "object",
// "component", "asset" and "template" are built into the registry.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
