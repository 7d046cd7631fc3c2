#include "engine/physics/VehicleController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void VehicleController::SetJoystickInput(float horizontal, float vertical) {
  horizontalInput = std::clamp(horizontal, -1.0f, 1.0f);
  verticalInput = std::clamp(vertical, -1.0f, 1.0f);
}

void VehicleController::Start() {
  body_ = GetComponent<Rigidbody>();
}

void VehicleController::FixedUpdate() {
  Rigidbody* body = body_.get();
  if (!body) return;
  const float dt = Time::deltaTime();
  const Vec3 forward = transform().forward();
  const float speed = glm::dot(body->velocity(), forward);
  const float goal = verticalInput * maxSpeed;
  const float next = MoveTowards(speed, goal, acceleration * dt);
  // Keep the sideways and vertical parts to the physics; replace the part along the facing.
  body->SetVelocity(body->velocity() + forward * (next - speed));
  // A car turns only while it rolls, and reverses its steering when backing up.
  const float roll = maxSpeed > 0.0f ? std::clamp(next / maxSpeed, -1.0f, 1.0f) : 0.0f;
  transform().Rotate({0.0f, horizontalInput * steerSpeed * roll * dt, 0.0f});
}

}  // namespace engine
