#pragma once
// The engine's primitive shapes as indexed triangle meshes with shared corners,
// so that each corner's lighting is worked out once however many faces meet
// there. Shading is flat: a triangle takes its colour from its last corner (the
// provoking vertex), so each face has a corner of its own that closes all its
// triangles and carries its outward normal. Sizes as content expects them:
// cube 1, sphere diameter 1, cylinder and capsule 1 wide and 2 high, plane
// 10 x 10 facing up, quad 1 x 1 facing -z.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"

namespace driftwood {

struct PrimitiveMesh {
  std::vector<engine::Vec3> positions;
  std::vector<engine::Vec3> normals;  // one per position: the face it closes
  // Triangles, each wound so that cross(b - a, c - a) points out of the shape.
  std::vector<std::uint16_t> indices;
};

// `coarse`: the round shapes with fewer rings and segments, for where they are
// small on screen (the others as they are).
PrimitiveMesh BuildPrimitive(engine::PrimitiveType shape, bool coarse = false);

}  // namespace driftwood
