#pragma once
// The engine's primitive shapes as triangle lists (positions only: the shading
// takes each face's normal from the screen-space slope of its position, which
// gives the flat, low-poly look whatever the object's scale). Sizes as content
// expects them: cube 1, sphere diameter 1, cylinder and capsule 1 wide and 2
// high, plane 10 x 10 facing up, quad 1 x 1 facing -z.

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"

namespace driftwood {

std::vector<engine::Vec3> PrimitiveTriangles(engine::PrimitiveType shape);

}  // namespace driftwood
