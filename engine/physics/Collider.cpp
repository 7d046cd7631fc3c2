/*
 * Ties a collider's membership in its scene's physics world to its component lifecycle. Disabling
 * and destroying both unregister, and the world pointer, set only while registered, lets either
 * come first.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Collider::OnEnable() {
  PhysicsWorld::Of(scene()).Register(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

void Collider::OnDestroy() {
  if (world_) world_->Unregister(*this);
}

}  // namespace engine
