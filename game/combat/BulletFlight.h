#pragma once
// The flight shared by tower and enemy bullets: home on the target while it
// exists, then fly on to its last known point and remove the bullet there.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Transform;
}  // namespace engine

namespace bulletflight {

enum class Leg { Homing, FlyingOn, Arrived };

// One frame of flight at `speed` world units per second; `removeDelay` seconds
// after arriving at the last known point the bullet removes itself (once).
Leg Step(engine::Component& bullet, const engine::Ref<engine::Transform>& target,
         engine::Vec3& lastPosition, float speed, float removeDelay, bool& removing);

// An impact effect at `position`, its up axis turned to `normal`, under `parent`,
// removed after 3 seconds. Returns the clone.
engine::GameObject* Impact(const engine::TemplateRef& effect, const engine::Vec3& position,
                           const engine::Vec3& normal, engine::Transform* parent);

}  // namespace bulletflight
