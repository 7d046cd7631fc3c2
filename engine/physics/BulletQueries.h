#pragma once
// The scene queries, run on a Bullet world whose poses are current: which
// colliders a sphere touches, and the nearest one along a ray. Both skip bodies
// without solid colliders and whatever is off `mask` or, when asked, a trigger.

#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LayerMask.h"

class btCollisionWorld;

namespace engine {

class Collider;

// The colliders whose shapes touch the sphere, in order of instance id, each once,
// into `found` (emptied first).
void SphereOverlaps(btCollisionWorld& world, const Vec3& center, float radius, LayerMask mask,
                    QueryTriggers triggers, std::vector<Collider*>& found);

// The nearest collider met from `origin` along the unit `dir` within `reach`.
bool NearestRayHit(btCollisionWorld& world, const Vec3& origin, const Vec3& dir, float reach,
                   LayerMask mask, QueryTriggers triggers, RaycastHit& hit);

}  // namespace engine
