#pragma once

namespace engine {
class TypeRegistry;
}

// The camera module's data assets and components.
void RegisterCameraTypes(engine::TypeRegistry& registry);
