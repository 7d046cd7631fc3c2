#include "game/player/ShoreGuard.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void ShoreGuard::Start() {
  rb_ = GetComponent<engine::Rigidbody>();
}

bool ShoreGuard::IsWalkable(const engine::Vec3& point) const {
  engine::RaycastHit hit;
  const engine::Ray down{point + engine::vec3::up * probeHeight, -engine::vec3::up};
  return engine::Physics::Raycast(down, probeHeight + probeDepth, walkable, hit,
                                  engine::QueryTriggers::Ignore);
}

void ShoreGuard::FixedUpdate() {
  engine::Rigidbody* body = rb_.get();
  if (!body) return;
  engine::Vec3 v = body->velocity();
  // A body at rest keeps a residue of speed from the solver (down to
  // denormals): far too slow to leave the ground, and not worth three rays.
  constexpr float kStill = 1e-4f;  // metres a second
  if (v.x * v.x + v.z * v.z < kStill * kStill) return;
  const engine::Vec3 at = transform().position();
  if (!IsWalkable(at)) return;
  const float dt = engine::Time::deltaTime();
  const auto lands = [&](const engine::Vec3& step) {
    const float length = std::hypot(step.x, step.z);
    return length == 0.0f || IsWalkable(at + step * dt + step * (edge / length));
  };
  if (lands({v.x, 0.0f, v.z})) return;
  // Along the shore: the larger part of the step first, then the other.
  const engine::Vec3 alongX{v.x, 0.0f, 0.0f};
  const engine::Vec3 alongZ{0.0f, 0.0f, v.z};
  const bool xFirst = std::abs(v.x) >= std::abs(v.z);
  const engine::Vec3& first = xFirst ? alongX : alongZ;
  const engine::Vec3& second = xFirst ? alongZ : alongX;
  engine::Vec3 kept{0.0f};
  if (lands(first)) {
    kept = first;
  } else if (lands(second)) {
    kept = second;
  }
  v.x = kept.x;
  v.z = kept.z;
  body->SetVelocity(v);
}
