#pragma once
// The record a contact notification carries, seen from the side that receives it.
// Pointers are valid for the frame of the notification; keep Refs to hold on.

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vec3 point{0.0f};         // world space, midway between the two surfaces
  Vec3 normal{0.0f};        // unit, from the other collider toward this side
  float separation = 0.0f;  // metres; negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // the other collider's object
  Rigidbody* rigidbody = nullptr;    // the other collider's body, if any
  // Velocity of the other body minus this side's body, both as they were before
  // the step (static sides count as at rest); metres per second.
  Vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;
};

}  // namespace engine
