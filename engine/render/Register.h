#pragma once

namespace engine {

class TypeRegistry;

// Cameras, renderers, lights and particles, and the sprite and material files.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
