#include "app/frontend/Meshes.h"

#include <array>
#include <cmath>
#include <map>

namespace driftwood {

namespace {

using engine::Vec3;

// A flat face: one or more triangles in a plane, each wound outward.
struct Face {
  std::vector<std::array<Vec3, 3>> triangles;
  Vec3 normal{0.0f};
};

// A triangle wound so that its face points away from `inside`.
std::array<Vec3, 3> Wound(Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
  const Vec3 n = glm::cross(b - a, c - a);
  if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f) std::swap(b, c);
  return {a, b, c};
}

Face Tri(Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
  Face f;
  f.triangles.push_back(Wound(a, b, c, inside));
  const auto& t = f.triangles[0];
  f.normal = glm::normalize(glm::cross(t[1] - t[0], t[2] - t[0]));
  return f;
}

// A planar quad a b c d, split along a-c.
Face Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 inside) {
  Face f = Tri(a, b, c, inside);
  f.triangles.push_back(Wound(a, c, d, inside));
  return f;
}

// A surface of revolution about y through a profile of (radius, height)
// points from the bottom to the top; `segments` around. Each band between two
// profile points is a ring of planar quads (triangles at a pole).
void Revolve(std::vector<Face>& out, int segments, const std::vector<std::pair<float, float>>& p) {
  const Vec3 inside{0.0f};
  for (size_t r = 0; r + 1 < p.size(); ++r) {
    // A radius that is all but nought is a pole: one point, shared by its band.
    const float r0 = p[r].first <= 1e-5f ? 0.0f : p[r].first, y0 = p[r].second;
    const float r1 = p[r + 1].first <= 1e-5f ? 0.0f : p[r + 1].first, y1 = p[r + 1].second;
    for (int s = 0; s < segments; ++s) {
      // The last segment ends exactly where the first starts, so they share corners.
      const float a0 = 2.0f * engine::kPi * static_cast<float>(s) / segments;
      const float a1 = 2.0f * engine::kPi * static_cast<float>((s + 1) % segments) / segments;
      const Vec3 p00{r0 * std::cos(a0), y0, r0 * std::sin(a0)};
      const Vec3 p01{r0 * std::cos(a1), y0, r0 * std::sin(a1)};
      const Vec3 p10{r1 * std::cos(a0), y1, r1 * std::sin(a0)};
      const Vec3 p11{r1 * std::cos(a1), y1, r1 * std::sin(a1)};
      if (r0 == 0.0f) {
        out.push_back(Tri(p00, p11, p10, inside));
      } else if (r1 == 0.0f) {
        out.push_back(Tri(p00, p01, p11, inside));
      } else {
        out.push_back(Quad(p00, p01, p11, p10, inside));
      }
    }
  }
}

// `rings` bands of a hemisphere of radius 0.5 centred at height `y`, from its
// pole (bottom or top) to the equator, or the reverse.
void Hemisphere(std::vector<std::pair<float, float>>& p, float y, int rings, bool top) {
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(i) / rings;
    const float a = engine::kPi * 0.5f * (top ? t : t - 1.0f);
    p.emplace_back(0.5f * std::cos(a), y + 0.5f * std::sin(a));
  }
}

// Shares corners between faces. Each face needs one vertex of its own, at a
// corner all its triangles pass through, to carry its normal: it takes a
// vertex there that no face has taken yet, or a new one when every vertex at
// its corners is taken. Every other corner uses any vertex at that place.
PrimitiveMesh Index(const std::vector<Face>& faces) {
  PrimitiveMesh mesh;
  std::vector<bool> taken;
  std::map<std::array<float, 3>, std::vector<std::uint16_t>> at;  // vertices by place
  auto key = [](Vec3 p) { return std::array<float, 3>{p.x, p.y, p.z}; };
  auto add = [&](Vec3 p, Vec3 n) {
    const auto v = static_cast<std::uint16_t>(mesh.positions.size());
    mesh.positions.push_back(p);
    mesh.normals.push_back(n);
    taken.push_back(false);
    at[key(p)].push_back(v);
    return v;
  };
  for (const Face& f : faces) {
    // The corners every triangle of the face passes through.
    std::vector<Vec3> shared(f.triangles[0].begin(), f.triangles[0].end());
    for (const auto& t : f.triangles) {
      std::erase_if(shared, [&](Vec3 c) { return c != t[0] && c != t[1] && c != t[2]; });
    }
    int own = -1;
    for (Vec3 c : shared) {
      for (std::uint16_t v : at[key(c)]) {
        if (!taken[v]) own = v;
      }
      if (own >= 0) break;
    }
    if (own < 0) own = add(shared.at(0), f.normal);
    taken[own] = true;
    mesh.normals[own] = f.normal;
    const Vec3 ownPlace = mesh.positions[own];
    for (const auto& t : f.triangles) {
      // Turned so that the face's own corner comes last; turning keeps the winding.
      int last = 0;
      while (t[last] != ownPlace) ++last;
      for (int k = 1; k <= 3; ++k) {
        const Vec3 c = t[(last + k) % 3];
        if (k == 3) {
          mesh.indices.push_back(static_cast<std::uint16_t>(own));
          continue;
        }
        auto& there = at[key(c)];
        mesh.indices.push_back(there.empty() ? add(c, f.normal) : there.front());
      }
    }
  }
  return mesh;
}

}  // namespace

PrimitiveMesh BuildPrimitive(engine::PrimitiveType shape, bool coarse) {
  using engine::PrimitiveType;
  std::vector<Face> faces;
  const Vec3 o{0.0f};
  switch (shape) {
    case PrimitiveType::Cube: {
      for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-0.5f, 0.5f}) {
          Vec3 c[4];
          for (int i = 0; i < 4; ++i) {
            Vec3 p{0.0f};
            p[axis] = side;
            p[(axis + 1) % 3] = (i == 0 || i == 3) ? -0.5f : 0.5f;
            p[(axis + 2) % 3] = (i < 2) ? -0.5f : 0.5f;
            c[i] = p;
          }
          faces.push_back(Quad(c[0], c[1], c[2], c[3], o));
        }
      }
      break;
    }
    case PrimitiveType::Sphere: {
      std::vector<std::pair<float, float>> p;
      const int rings = coarse ? 6 : 8;
      for (int i = 0; i <= rings; ++i) {
        const float a = engine::kPi * (static_cast<float>(i) / rings - 0.5f);
        p.emplace_back(0.5f * std::cos(a), 0.5f * std::sin(a));
      }
      Revolve(faces, coarse ? 10 : 14, p);
      break;
    }
    case PrimitiveType::Capsule: {
      std::vector<std::pair<float, float>> p;
      Hemisphere(p, -0.5f, coarse ? 3 : 4, false);
      Hemisphere(p, 0.5f, coarse ? 3 : 4, true);
      Revolve(faces, coarse ? 10 : 14, p);
      break;
    }
    case PrimitiveType::Cylinder:
      Revolve(faces, coarse ? 10 : 16, {{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}});
      break;
    case PrimitiveType::Plane:
      faces.push_back(Quad({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, -1, 0}));
      break;
    case PrimitiveType::Quad:
      faces.push_back(
          Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, 1}));
      break;
  }
  return Index(faces);
}

}  // namespace driftwood
