/*
 * Follows the target's position and eases into its rotation as it is, with no look offset;
 * followSpeed paces pivot and rig, lookSpeed the turn, and a null target skips everything.
 */
#include "game/camera/FollowCameraRotation.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/util/Utility.h"

void FollowCameraRotation::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                        engine::Transform* pivot, float deltaTime) {
  if (!target) return;
  PivotStep(pivot, followSpeed, deltaTime);
  FollowStep(camera, *target, followSpeed, deltaTime);
  camera.SetRotation(engine::Slerp(camera.rotation(), target->rotation(), lookSpeed * deltaTime));
  UpdateFOV(camera);
}
