#pragma once

namespace engine {

class TypeRegistry;

// The canvas controls.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
