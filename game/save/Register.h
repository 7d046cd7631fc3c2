/*
 * Declares the single call that registers the save components.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterSaveTypes(engine::TypeRegistry& registry);
