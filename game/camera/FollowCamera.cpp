/*
 * Moves the pivot and the rig before turning, so the look direction is worked out from the rig's
 * new position; without a target nothing changes, not even the field of view.
 */
#include "game/camera/FollowCamera.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/util/Utility.h"

void FollowCamera::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                engine::Transform* pivot, float deltaTime) {
  if (!target) return;
  PivotStep(pivot, followSpeed, deltaTime);
  FollowStep(camera, *target, followSpeed, deltaTime);
  Utility::LookAt(camera, *target, lookOffset, lookSpeed, Utility::Axis::Y);
  UpdateFOV(camera);
}
