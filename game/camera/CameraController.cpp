/*
 * Moves the camera toward a point at a fixed offset from its follow target. Start measures that
 * offset once, and Update rebuilds the goal from it each frame and approaches it in the way the
 * configuration selects. Looking at the second target is a separate step that does not need a
 * follow target.
 */
#include "game/camera/CameraController.h"

#include "engine//time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void CameraController::Start() {
  if (engine::Transform* target = FollowTarget.get())
    TargetOffset = transform().position() - target->position();
}

void CameraController::Update() {
  if (!cameraData) return;
  if (engine::Transform* target = FollowTarget.get()) {
    const engine::Vec3 goal = target->position() + TargetOffset;
    switch (cameraData->CameraType) {
      case ::CameraType::Type1:
        // The damping reads and updates velocity, so the speed must survive between frames for the
        // motion to stay smooth.
        transform().SetPosition(engine::SmoothDamp(transform().position(), goal, velocity,
                                                   cameraData->SpeedFactor,
                                                   engine::Time::deltaTime()));
        break;
      case ::CameraType::Type2:
        // A fraction per frame, whatever the frame's length.
        transform().SetPosition(
            engine::Lerp(transform().position(), goal, cameraData->SpeedFactor));
        break;
      default:
        break;
    }
  }
  // Comes after the move so that the camera aims from its new position.
  if (cameraData->LookatTarget) {
    if (engine::Transform* look = LookatTarget.get()) transform().LookAt(look->position());
  }
}

// TargetOffset and velocity stay as they are, so a following camera heads from the start position
// back to its goal.
void CameraController::ResetCamera() {
  if (!cameraData) return;
  transform().SetPosition(cameraData->CameraStartPosition);
  engine::tween::Rotate(transform(), cameraData->CameraStartRotation, 0.01f);
}
