#pragma once

namespace engine {
class TypeRegistry;
}

// The shell module's data assets and components.
void RegisterShellTypes(engine::TypeRegistry& registry);
