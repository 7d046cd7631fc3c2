#pragma once
// Between our types and Bullet's: vectors, rotations and poses, the Bullet shape
// for a collider's fields, and whether two such shapes touch.

#include <LinearMath/btTransform.h>

#include <cmath>
#include <memory>

#include "engine/math/Math.h"

class btCollisionShape;

namespace engine {

class Collider;
struct ColliderShape;

inline btVector3 ToBt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
  return glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()));
}
inline btTransform Pose(const Vec3& p, const Quat& q) {
  return btTransform(ToBt(q), ToBt(p));
}

inline bool Finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The smallest half extent or radius a shape is built with.
constexpr float kMinExtent = 1e-4f;

// A Bullet shape for a collider at a given world scale, centred on its own origin.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const Vec3& scale);

// World pose of a collider's shape: its object's pose moved by the scaled centre.
btTransform ShapePose(const Collider& c, const ColliderShape& s);

// Whether two convex shapes at their poses touch or overlap: the same answer
// Bullet's contact generation gives (a point at distance <= 0), without making
// the points. False for a shape that is not convex.
bool ShapesTouch(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                 const btTransform& tb);

}  // namespace engine
