/*
 * Makes the clip known as a data asset and the animator as a component, under their class names.
 */
#include "engine/animation/Register.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
  registry.AddAsset<AnimationClip>("AnimationClip");
  registry.AddComponent<Animator>("Animator");
}

}  // namespace engine
