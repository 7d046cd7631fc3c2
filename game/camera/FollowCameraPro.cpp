/*
 * Eases pivot, position, rotation and field of view in turn, and does nothing without a target.
 */
#include "game/camera/FollowCameraPro.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/util/Utility.h"

void FollowCameraPro::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                   engine::Transform* pivot, float deltaTime) {
  if (!target) return;
  PivotStep(pivot, followSpeed, deltaTime);
  // Taken before the follow step, so it points from where the rig stood at the start of the tick.
  dir = engine::Normalized(target->position() - camera.position());
  FollowStep(camera, *target, followSpeed, deltaTime);
  Utility::FollowRotation(camera, *target, lookOffset, lookSpeed);
  UpdateFOV(camera);
}
