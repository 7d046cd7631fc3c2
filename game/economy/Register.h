#pragma once

namespace engine {
class TypeRegistry;
}

// The economy module's data assets and components.
void RegisterEconomyTypes(engine::TypeRegistry& registry);
