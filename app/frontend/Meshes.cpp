#include "app/frontend/Meshes.h"

#include <cmath>

namespace driftwood {

namespace {

using engine::Vec3;

// Appends a triangle wound so that its face points away from `inside`.
void Tri(std::vector<Vec3>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
  const Vec3 n = glm::cross(b - a, c - a);
  if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f) std::swap(b, c);
  out.insert(out.end(), {a, b, c});
}

void Quad(std::vector<Vec3>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 inside) {
  Tri(out, a, b, c, inside);
  Tri(out, a, c, d, inside);
}

// A surface of revolution about y through a profile of (radius, height)
// points from the bottom to the top; `segments` around.
void Revolve(std::vector<Vec3>& out, int segments, const std::vector<std::pair<float, float>>& p) {
  for (size_t r = 0; r + 1 < p.size(); ++r) {
    const auto [r0, y0] = p[r];
    const auto [r1, y1] = p[r + 1];
    for (int s = 0; s < segments; ++s) {
      const float a0 = 2.0f * engine::kPi * s / segments;
      const float a1 = 2.0f * engine::kPi * (s + 1) / segments;
      const Vec3 p00{r0 * std::cos(a0), y0, r0 * std::sin(a0)};
      const Vec3 p01{r0 * std::cos(a1), y0, r0 * std::sin(a1)};
      const Vec3 p10{r1 * std::cos(a0), y1, r1 * std::sin(a0)};
      const Vec3 p11{r1 * std::cos(a1), y1, r1 * std::sin(a1)};
      const Vec3 inside{0.0f};
      if (r0 > 1e-5f) Tri(out, p00, p01, p11, inside);
      if (r1 > 1e-5f) Tri(out, p00, p11, p10, inside);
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

}  // namespace

std::vector<Vec3> PrimitiveTriangles(engine::PrimitiveType shape) {
  using engine::PrimitiveType;
  std::vector<Vec3> out;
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
          Quad(out, c[0], c[1], c[2], c[3], o);
        }
      }
      break;
    }
    case PrimitiveType::Sphere: {
      std::vector<std::pair<float, float>> p;
      for (int i = 0; i <= 8; ++i) {
        const float a = engine::kPi * (static_cast<float>(i) / 8 - 0.5f);
        p.emplace_back(0.5f * std::cos(a), 0.5f * std::sin(a));
      }
      Revolve(out, 14, p);
      break;
    }
    case PrimitiveType::Capsule: {
      std::vector<std::pair<float, float>> p;
      Hemisphere(p, -0.5f, 4, false);
      Hemisphere(p, 0.5f, 4, true);
      Revolve(out, 14, p);
      break;
    }
    case PrimitiveType::Cylinder:
      Revolve(out, 16, {{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}});
      break;
    case PrimitiveType::Plane:
      Quad(out, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, -1, 0});
      break;
    case PrimitiveType::Quad:
      Quad(out, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, 1});
      break;
  }
  return out;
}

}  // namespace driftwood
