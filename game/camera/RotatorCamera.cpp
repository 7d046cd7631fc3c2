/*
 * Applies the orbit step and then the field of view. The target is only tested for presence;
 * nothing is read from it.
 */
#include "game/camera/RotatorCamera.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/util/Utility.h"

void RotatorCamera::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                 engine::Transform* /*pivot*/, float deltaTime) {
  if (!target) return;
  OrbitStep(camera, rotateSpeed, angleLerpSpeed, rotateOffset, offsetLerping, xValue, deltaTime);
  UpdateFOV(camera);
}
