/*
 * Copies the tuning fields to the rotor at each physics step, so a changed value acts from the
 * next step.
 */
#include "game/economy/TurbineAction.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

void TurbineAction::FixedUpdate() {
  if (!isPurchased) return;
  engine::Rigidbody* body = rigidbody.get();
  if (!body) return;
  body->angularDrag = angularDrag;
  body->maxAngularVelocity = maxAngularVelocity;
  // Multiplying by the rotation turns the local Z torque into world space, so the push follows the
  // way the rotor faces.
  body->AddTorque(body->transform().rotation() * engine::Vec3{0.0f, 0.0f, torqueZValue});
}
