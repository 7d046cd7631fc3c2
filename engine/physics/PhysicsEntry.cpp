/*
 * Climbs from a collider's object through its parents to the Rigidbody that carries it.
 */
#include "engine/physics/PhysicsEntry.h"

#include "engine/scene/GameObject.h"

namespace engine {

Rigidbody* PhysicsEntry::ResolveOwner(const Collider& c, const PhysicsWorld* world) {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    for (const auto& comp : t->gameObject().components()) {
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get())) {
        // Unregister clears world_ before resolving again, so the leaving body is passed over.
        if (rb->world_ == world && !rb->destroying()) return rb;
      }
    }
  }
  return nullptr;
}

}  // namespace engine
