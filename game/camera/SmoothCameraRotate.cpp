/*
 * Builds the rig's pose anew each tick. The eased yaw and height are read from the rig before it
 * moves, and the look-at comes last because it depends on the new position.
 */
#include "game/camera/SmoothCameraRotate.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/util/Utility.h"

void SmoothCameraRotate::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                      engine::Transform* pivot, float deltaTime) {
  if (!target) return;
  (void)pivot;
  (void)deltaTime;
  // Eases by the frame's time, whichever tick drives the rig.
  const float t = engine::Time::deltaTime();
  const float yaw =
      engine::LerpAngle(camera.eulerAngles().y, target->eulerAngles().y, rotationDamping * t);
  const float y =
      engine::Lerp(camera.position().y, target->position().y + height, heightDamping * t);
  engine::Vec3 p =
      target->position() - (engine::Euler(0.0f, yaw, 0.0f) * engine::vec3::forward) * distance;
  // The offset behind the target is purely horizontal, so the eased height can replace y without
  // changing it.
  p.y = y;
  camera.SetPosition(p);
  camera.LookAt(target->position(), engine::vec3::up);
}
