#pragma once

namespace engine {

class TypeRegistry;

// The animator.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine
