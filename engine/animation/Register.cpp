#include "engine/animation/Register.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
  registry.AddComponent<Animator>("Animator");
}

}  // namespace engine
