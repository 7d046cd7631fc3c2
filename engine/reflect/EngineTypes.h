#pragma once

namespace engine {

class TypeRegistry;

// The engine's own components, data assets and reference kinds.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
