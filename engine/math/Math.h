#pragma once
// Vector and rotation conventions of the game: left-handed, y up, z forward.
// Euler angles are degrees applied about z, then x, then y (q = qy * qx * qz).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>
#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// An RGBA colour with channels in 0..1. Its own type so that content and
// reflection can tell a colour from a plain 4-vector.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const Color&, const Color&) = default;
};

namespace vec3 {
inline constexpr Vec3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 left{-1.0f, 0.0f, 0.0f};
inline constexpr Vec3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 back{0.0f, 0.0f, -1.0f};
}  // namespace vec3

inline const Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation from Euler angles in degrees.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
  return Euler(Vec3{x, y, z});
}
// Euler angles of a rotation, each in [0, 360).
Vec3 EulerAngles(const Quat& q);
// Rotation of `degrees` about `axis` (normalised here).
Quat AngleAxis(float degrees, const Vec3& axis);
// The rotation whose forward (+z) is `forward`, keeping `up` as close to up as possible.
// The identity for a zero direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = vec3::up);

// LookRotation with world up, inline for the per-frame callers (Transform::LookAt).
// With world up the rotation is a yaw about y after a pitch about x, q = qy * qx.
// Each half angle comes from its unnormalised (cos, sin) pair as (1 + cos, sin),
// or as the parallel (sin, 1 - cos) where 1 + cos would cancel: no basis, no
// matrix, and one normalisation for the whole product. False, with `out` untouched,
// where LookRotation's general path is needed.
inline bool LookRotationWorldUp(const Vec3& d, Quat& out) {
  const float flat2 = d.x * d.x + d.z * d.z;
  const float length2 = flat2 + d.y * d.y;
  // Up to 1e-5 a direction counts as zero (see Normalized): the identity. Beyond
  // 1e5 the products below could overflow; near vertical the yaw is undefined.
  if (!(length2 > 1e-10f && length2 < 1e10f && flat2 > 1e-12f * length2)) return false;
  const float flat = std::sqrt(flat2);
  const float length = std::sqrt(length2);
  // Yaw: cos = d.z / flat, sin = d.x / flat.
  const bool ahead = d.z >= 0.0f;
  const float a = ahead ? flat + d.z : d.x;
  const float b = ahead ? d.x : flat - d.z;
  // Pitch: cos = flat / length, sin = -d.y / length.
  const float c = length + flat;
  const float e = -d.y;
  const float scale = 1.0f / std::sqrt((a * a + b * b) * (c * c + e * e));
  out = Quat(a * c * scale, a * e * scale, b * c * scale, -b * e * scale);
  return true;
}
// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);
// Angle in degrees between two directions.
float Angle(const Vec3& a, const Vec3& b);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Quat FromToRotation(const Vec3& from, const Vec3& to);

// Fractions are clamped to 0..1 unless the name says otherwise.
float Clamp01(float t);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
Vec2 Lerp(const Vec2& a, const Vec2& b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t);
Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
float InverseLerp(float a, float b, float value);
// Blends two angles in degrees along the shorter way.
float LerpAngle(float a, float b, float t);
// Shortest signed difference from `current` to `target`, in (-180, 180].
float DeltaAngle(float current, float target);
// Wraps t into [0, length).
float Repeat(float t, float length);
float PingPong(float t, float length);

// Steps at most `maxDelta` toward the target, never past it.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped spring toward `target`; never overshoots it. `velocity` is
// carried between calls. smoothTime is clamped to at least 0.0001 s.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime, float maxSpeed = 1e30f);

// Vectors are equal when their squared distance is below 1e-10.
bool Approximately(const Vec3& a, const Vec3& b);
bool Approximately(const Vec2& a, const Vec2& b);
// Floats are equal within a relative tolerance of one part in a million.
bool Approximately(float a, float b);

Vec3 ClampMagnitude(const Vec3& v, float maxLength);
Vec3 Normalized(const Vec3& v);  // zero for a (near) zero vector
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // kept normalised by the constructor

  Ray() = default;
  Ray(const Vec3& origin, const Vec3& direction);
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The plane of points p with dot(normal, p) + distance == 0.
struct Plane {
  Vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  Plane() = default;
  Plane(const Vec3& normal, const Vec3& inPoint);
  Plane(const Vec3& normal, float distance);

  float GetDistanceToPoint(const Vec3& point) const;
  // Distance along the ray to the plane in `enter`. False when the ray is parallel
  // (enter = 0) or points away from the plane (enter is then negative).
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
