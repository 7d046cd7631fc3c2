#pragma once

namespace engine {
class TypeRegistry;
}

// The shell module's data assets and components, with the start-up pieces and
// the scene hub.
void RegisterShellTypes(engine::TypeRegistry& registry);
