/*
 * One tick runs the pivot and follow steps, then eases the rig's rotation toward the fixed angles
 * in lookOffset, not toward the target, and ends with the field of view.
 */
#include "game/camera/SimpleFollow.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/util/Utility.h"

void SimpleFollow::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                engine::Transform* pivot, float deltaTime) {
  if (!target) return;
  PivotStep(pivot, followSpeed, deltaTime);
  FollowStep(camera, *target, followSpeed, deltaTime);
  camera.SetRotation(
      engine::Slerp(camera.rotation(), engine::Euler(lookOffset), lookSpeed * deltaTime));
  UpdateFOV(camera);
}
