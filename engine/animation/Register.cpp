#include "engine/animation/Register.h"

#include "engine/animation/Animator.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
  registry.AddComponent<Animator>("Animator");
}

}  // namespace engine
