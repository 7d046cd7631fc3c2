/*
 * Turns the object by an angle scaled with frame time, negated so that an axis of 90 over 0.02 s
 * gives -1.8 degrees.
 */
#include "game/camera/BasicCameraRotation.h"

#include "engine//scene/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void BasicCameraRotation::RotateRightLeft(float axis) {
  transform().RotateAround(engine::vec3::up, -(engine::Time::deltaTime() * axis));
}

void BasicCameraRotation::RotateUpDown(float axis) {
  transform().RotateAround(transform().right(), -(engine::Time::deltaTime() * axis));
}
