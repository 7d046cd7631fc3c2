/*
 * Rotation, interpolation, stepping, damping and ray-plane helpers over glm types, with angles in
 * degrees at the interface. Directions pass through Normalized, whose exact zero for a near-zero
 * vector is what the rotation builders test before falling back to the identity. The angle helpers
 * share DeltaAngle, which rests on Repeat, so the shorter way round is decided in one place.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Quat Euler(const Vec3& d) {
  const Quat qx = glm::angleAxis(d.x * kDeg2Rad, vec3::right);
  const Quat qy = glm::angleAxis(d.y * kDeg2Rad, vec3::up);
  const Quat qz = glm::angleAxis(d.z * kDeg2Rad, vec3::forward);
  return qy * qx * qz;
}

namespace {
// fmod keeps the sign of its input, so negatives need a full turn added: -90 becomes 270, and 725
// becomes 5.
float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // fmod of a tiny negative can round up to exactly 360.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Vec3 EulerAngles(const Quat& q) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // In this product the element at row 1, column 2 is -sin(x), so the pitch can be read from it
  // alone. The clamp below stops rounding from pushing asin outside its domain.
  const float m12 = m[2][1];
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y;
  float z;
  if (std::abs(sx) < 0.9999995f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the heading.
    y = std::atan2(-m[0][2], m[0][0]);
    // At a pitch of 90 degrees, y and z turn about the same line and only their combination is
    // defined: Euler(90, 30, 10) comes back as about (90, 20, 0).
    z = 0.0f;
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 n = Normalized(axis);
  if (n == vec3::zero) return kIdentity;
  return glm::angleAxis(degrees * kDeg2Rad, n);
}

namespace {
// Any up: the basis (right, up', forward) turned into a quaternion.
Quat LookRotationGeneral(const Vec3& forward, const Vec3& up) {
  const Vec3 f = Normalized(forward);
  if (f == vec3::zero) return kIdentity;
  Vec3 r = glm::cross(up, f);
  // The helper axis is chosen so that it is never nearly parallel to f. For f straight up,
  // cross(right, up) gives forward, and the second cross turns that into right.
  if (glm::dot(r, r) < 1e-12f) {
    // Looking straight along `up`: any right axis perpendicular to f will do.
    r = glm::cross(std::abs(f.x) < 0.9f ? vec3::right : vec3::forward, f);
    r = glm::cross(f, r);
  }
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}
}  // namespace

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  Quat q;
  // Only an exact world up takes the short route. It refuses directions that are near zero, very
  // long or nearly vertical, and those go to the general construction.
  if (up == vec3::up && LookRotationWorldUp(forward, q)) return q;
  return LookRotationGeneral(forward, up);
}

float Angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. The cap keeps acos
  // in its domain.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // Rotations less than about 0.16 degrees apart count as equal, which lets RotateTowards land on
  // its target and avoid dividing by zero.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

float Angle(const Vec3& a, const Vec3& b) {
  const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-15f) return 0.0f;
  return std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // The step becomes a fraction of the whole arc: 30 degrees out of 90 is a slerp by one third.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (a == vec3::zero || b == vec3::zero) return kIdentity;
  return glm::rotation(a, b);
}

float Clamp01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
Vec2 Lerp(const Vec2& a, const Vec2& b, float t) {
  return a + (b - a) * Clamp01(t);
}
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * Clamp01(t);
}
Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * t;
}
Color Lerp(const Color& a, const Color& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}
Color LerpUnclamped(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
  return SlerpUnclamped(a, b, Clamp01(t));
}

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
  // glm::slerp takes the short way and falls back to a lerp for near-equal rotations.
  return glm::normalize(glm::slerp(a, b, t));
}

float InverseLerp(float a, float b, float value) {
  // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 8 gives 0.2.
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float Repeat(float t, float length) {
  if (length <= 0.0f) return 0.0f;
  // floor rounds down for negatives as well, so -30 with length 360 wraps to 330. The clamp
  // absorbs rounding at the ends.
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // Folds a double-length sawtooth into a triangle: with length 3, t = 4 gives 2 and t = 7 gives
  // 1.
  return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // More than half a turn is shorter the other way: 10 to 350 is first 340, then -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
  const Vec3 d = target - current;
  const float sq = glm::dot(d, d);
  // Squaring would hide the sign of a negative step, which moves away from the target, so the sign
  // is tested first. A zero distance returns early because it could not be divided by.
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + d / std::sqrt(sq) * maxDistanceDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Within reach the target is returned as given. Otherwise the result may leave 0..360: 358
  // toward 10 by 5 gives 363.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A rational approximation of exp(-x). For x of zero or more it stays between 0 and 1, so a long
  // frame damps harder instead of blowing up.
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  // Limits speed by pretending the target is no farther than maxSpeed * smoothTime away; shifted
  // is that nearer target.
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float goal = target;
  const float shifted = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * k;
  float out = shifted + (change + temp) * k;
  // True when the result reached or passed the target from the side it started on. It then settles
  // there with zero velocity, so no leftover speed carries it on.
  if ((goal - current > 0.0f) == (out > goal)) {
    out = goal;
    velocity = deltaTime > 0.0f ? (out - goal) / deltaTime : 0.0f;
  }
  return out;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Clamped by length and not per axis, so the speed limit leaves the direction of travel
  // unchanged.
  const Vec3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vec3 shifted = current - change;
  const Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * k;
  Vec3 out = shifted + (change + temp) * k;
  // A positive dot product means the result lies beyond the target as seen from the start.
  if (glm::dot(target - current, out - target) > 0.0f) {
    out = target;
    velocity = vec3::zero;
  }
  return out;
}

bool Approximately(const Vec3& a, const Vec3& b) {
  const Vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

bool Approximately(const Vec2& a, const Vec2& b) {
  const Vec2 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

bool Approximately(float a, float b) {
  // The tolerance scales with the larger value: near 1000 it is about 0.001. The tiny floor lets 0
  // equal 0 under the strict comparison.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-37f);
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
  const float sq = glm::dot(v, v);
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

Vec3 Normalized(const Vec3& v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : vec3::zero;
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) {
  const float sq = glm::dot(planeNormal, planeNormal);
  if (sq < 1e-15f) return v;
  // Dividing by the squared length means the normal need not be a unit vector: (1, 2, 3) against
  // (0, 2, 0) gives (1, 0, 3).
  return v - planeNormal * glm::dot(v, planeNormal) / sq;
}

Ray::Ray(const Vec3& o, const Vec3& d) : origin(o), direction(Normalized(d)) {}

// normal is declared before distance and so is initialised first, which lets distance use the
// normalised value: normal (0, 2, 0) through (5, 3, 0) gives distance -3.
Plane::Plane(const Vec3& n, const Vec3& inPoint)
    : normal(Normalized(n)), distance(-glm::dot(normal, inPoint)) {}

// d is stored unscaled, so it must already be measured for the unit normal.
Plane::Plane(const Vec3& n, float d) : normal(Normalized(n)), distance(d) {}

float Plane::GetDistanceToPoint(const Vec3& point) const {
  return glm::dot(normal, point) + distance;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float along = glm::dot(ray.direction, normal);
  const float toPlane = -glm::dot(ray.origin, normal) - distance;
  if (std::abs(along) < 1e-12f) {
    enter = 0.0f;
    return false;
  }
  // From (0, 5, 0) straight down to the plane y = 0, this is -5 / -1 = 5. A ray starting on the
  // plane gets 0 and so returns false.
  enter = toPlane / along;
  return enter > 0.0f;
}

}  // namespace engine
