// The primitive shapes' meshes: closed where they are solids, wound outward,
// each triangle's last corner carrying that triangle's own normal (the flat
// shade), and corners shared.

#include "app/frontend/Meshes.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using driftwood::BuildPrimitive;
using engine::PrimitiveType;
using engine::Vec3;

struct Case {
  PrimitiveType shape;
  bool coarse;
  const char* name;
  bool solid;
  Vec3 centre;  // a point inside (or behind a flat shape)
  size_t triangles;
};

const Case kCases[] = {
    {PrimitiveType::Cube, false, "cube", true, Vec3(0.0f), 12},
    {PrimitiveType::Sphere, false, "sphere", true, Vec3(0.0f), 196},
    {PrimitiveType::Sphere, true, "coarse sphere", true, Vec3(0.0f), 100},
    {PrimitiveType::Capsule, false, "capsule", true, Vec3(0.0f), 224},
    {PrimitiveType::Capsule, true, "coarse capsule", true, Vec3(0.0f), 120},
    {PrimitiveType::Cylinder, false, "cylinder", true, Vec3(0.0f), 64},
    {PrimitiveType::Cylinder, true, "coarse cylinder", true, Vec3(0.0f), 40},
    {PrimitiveType::Plane, false, "plane", false, {0, -1, 0}, 2},
    {PrimitiveType::Quad, false, "quad", false, {0, 0, 1}, 2},
};

TEST(PrimitiveMeshTest, ClosedOutwardFlatAndShared) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto mesh = BuildPrimitive(c.shape, c.coarse);
    ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    EXPECT_EQ(mesh.indices.size() / 3, c.triangles);
    // Directed edges by place, not by vertex: two vertices may share a place.
    auto place = [&](std::uint16_t v) {
      const Vec3 p = mesh.positions.at(v);
      return std::array<float, 3>{p.x, p.y, p.z};
    };
    std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> edges;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
      const Vec3 a = mesh.positions.at(mesh.indices[t]);
      const Vec3 b = mesh.positions.at(mesh.indices[t + 1]);
      const Vec3 d = mesh.positions.at(mesh.indices[t + 2]);
      const Vec3 n = glm::cross(b - a, d - a);
      ASSERT_GT(glm::length(n), 1e-6f) << "triangle " << t / 3 << " has no area";
      EXPECT_GT(glm::dot(n, (a + b + d) / 3.0f - c.centre), 0.0f) << "triangle " << t / 3;
      const Vec3 shade = mesh.normals[mesh.indices[t + 2]];
      EXPECT_NEAR(glm::dot(shade, glm::normalize(n)), 1.0f, 1e-4f) << "triangle " << t / 3;
      for (int k = 0; k < 3; ++k) {
        ++edges[{place(mesh.indices[t + k]), place(mesh.indices[t + (k + 1) % 3])}];
      }
    }
    if (c.solid) {
      // Watertight and consistently wound: each edge once each way.
      for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1);
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u);
      }
    }
    // Shared corners: a solid's vertices well under half its corners.
    if (c.solid) {
      EXPECT_LE(mesh.positions.size() * 2, mesh.indices.size());
    }
  }
}

}  // namespace
