/*
 * Declares the call that adds the combat components to a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterCombatTypes(engine::TypeRegistry& registry);
