#pragma once

namespace engine {
class TypeRegistry;
}

// The resource loop's data assets and components.
void RegisterResourcesTypes(engine::TypeRegistry& registry);
