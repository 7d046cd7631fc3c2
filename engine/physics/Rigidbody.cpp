/*
 * Sorts force and torque calls into immediate velocity changes and sums held for the next physics
 * step, and registers the body with its scene's PhysicsWorld while enabled. Kinematic bodies drop
 * such calls before anything is stored.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// The finite test comes first because std::max would let infinity through. Zero and negative
// masses become 1e-7, so dividing by the result is defined.
float Rigidbody::UsableMass(float kilograms) {
  return std::isfinite(kilograms) ? std::max(kilograms, 1e-7f) : 1.0f;
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      acceleration_ += force;
      break;
    case ForceMode::Impulse:
      // An impulse of 10 on a 2 kg body adds 5 m/s.
      velocity_ += force / UsableMass(mass);
      break;
    case ForceMode::VelocityChange:
      velocity_ += force;
      break;
  }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      torque_ += torque;
      break;
    case ForceMode::Acceleration:
      angularAcceleration_ += torque;
      break;
    case ForceMode::Impulse:
      torqueImpulse_ += torque;
      break;
    case ForceMode::VelocityChange:
      angularVelocity_ += torque;
      break;
  }
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
  // Only the rotation is applied, so the object's scale does not change the force.
  AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) {
  AddTorque(transform().rotation() * torque, mode);
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Of(scene()).Register(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Unregister(*this);
}

void Rigidbody::OnDestroy() {
  if (world_) world_->Unregister(*this);
}

}  // namespace engine
