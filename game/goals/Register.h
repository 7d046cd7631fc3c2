#pragma once

namespace engine {
class TypeRegistry;
}

// The next-goal rule's components.
void RegisterGoalsTypes(engine::TypeRegistry& registry);
