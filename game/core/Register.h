#pragma once

namespace engine {
class TypeRegistry;
}

// The core module's data assets and components.
void RegisterCoreTypes(engine::TypeRegistry& registry);
