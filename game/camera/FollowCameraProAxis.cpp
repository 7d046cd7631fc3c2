/*
 * Eases the rig along selected world axes and toward a fixed rotation, skipping the whole tick
 * without a target.
 */
#include "game/camera/FollowCameraProAxis.h"

#include "engine/scene/Transform.h"

void FollowCameraProAxis::UpdateCamera(engine::Transform* target, engine::Transform& camera,
                                       engine::Transform* pivot, float deltaTime) {
  if (!target) return;
  PivotStep(pivot, followSpeed, deltaTime);
  const auto mask = static_cast<int32_t>(_axis);
  const engine::Vec3 to = target->position();
  // Starting from the rig's own position leaves unselected axes without a gap to close. With mask
  // 5, a rig at (0, 10, 0) and a target at (4, 2, 8) give the goal (4, 10, 8).
  engine::Vec3 goal = camera.position();
  if (mask & static_cast<int32_t>(AxisMask::X)) goal.x = to.x;
  if (mask & static_cast<int32_t>(AxisMask::Y)) goal.y = to.y;
  if (mask & static_cast<int32_t>(AxisMask::Z)) goal.z = to.z;
  camera.SetPosition(engine::Lerp(camera.position(), goal, followSpeed * deltaTime));
  camera.SetRotation(
      engine::Slerp(camera.rotation(), engine::Euler(lookOffset), lookSpeed * deltaTime));
  UpdateFOV(camera);
}
