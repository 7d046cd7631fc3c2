/*
 * Runs one tick as a fixed chain: the pivot step, the follow step, the orbit step, then the field
 * of view. Without a target none of them runs.
 */
#include "game/camera/FollowRotatorCamera.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/util/Utility.h"

void FollowRotatorCamera::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                       engine::Transform* pivot, float deltaTime) {
  if (!target) return;
  PivotStep(pivot, followSpeed, deltaTime);
  FollowStep(camera, *target, followSpeed, deltaTime);
  OrbitStep(camera, rotateSpeed, angleLerpSpeed, rotateOffset, offsetLerping, xValue, deltaTime);
  UpdateFOV(camera);
}
