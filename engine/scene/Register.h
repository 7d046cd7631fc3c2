#pragma once

namespace engine {

class TypeRegistry;

// The scene's own components.
void RegisterSceneTypes(TypeRegistry& registry);

}  // namespace engine
