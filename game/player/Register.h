#pragma once

namespace engine {
class TypeRegistry;
}

// The player module's data assets and components.
void RegisterPlayerTypes(engine::TypeRegistry& registry);
