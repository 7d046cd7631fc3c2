#pragma once
// Queries on the active scene's physics world (the current Runtime's scene). They
// see every collider where its Transform is now (moved objects are pushed first).
// Bad arguments (negative or non-finite radius, empty mask, empty buffer, zero
// direction, non-positive distance) give an empty result. Without a Runtime every
// query is empty.

#include <span>

#include "engine/math/Math.h"
#include "engine/scene/LayerMask.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether queries report trigger colliders.
enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;  // metres from the ray's origin
  Transform* transform() const;
};

class Physics {
 public:
  // Colliders on a layer of `mask` whose shape overlaps the sphere, in order of
  // instance id; writes at most out.size() of them and returns how many it wrote.
  static int OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                           std::span<Collider*> out,
                           QueryTriggers triggers = QueryTriggers::Collide);
  // Whether any collider on a layer of `mask` overlaps the sphere.
  static bool CheckSphere(const Vec3& center, float radius, LayerMask mask,
                          QueryTriggers triggers = QueryTriggers::Collide);
  // The nearest collider on a layer of `mask` that the ray meets within maxDistance.
  static bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit,
                      QueryTriggers triggers = QueryTriggers::Collide);

  // The active scene's gravity, m/s²; (0, -9.81, 0) unless set.
  static Vec3 gravity();
  static void SetGravity(const Vec3& g);
};

}  // namespace engine
