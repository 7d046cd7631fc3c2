/*
 * Holds the easing steps that concrete camera states combine in their UpdateCamera. Each step
 * reads the current value from the transform or camera, closes part of the gap to its goal and
 * writes it back, so the scene carries the motion from tick to tick. UpdateFOV takes its time from
 * the frame clock, the other steps from the deltaTime they are given.
 */
#include "game/camera/BaseCameraState.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/util/Utility.h"

void BaseCameraState::UpdateFOV(engine::Transform& camera) {
  if (!cam) cam = camera.gameObject().GetComponentInChildren<engine::Camera>();
  engine::Camera* c = cam.get();
  if (!c) return;
  currentFOV = c->fieldOfView;
  const float goal = changeFOV ? targetFOV : deafultFOV;
  const float rate = changeFOV ? fOVChangeSpeed : defaultFOVChangeSpeed;
  // At 60 degrees with a goal of 90, a rate of 0.25 and a 0.1 s frame, f is 0.025 and the view
  // widens to 60.75. The clamp keeps a long frame from overshooting the goal.
  const float f = engine::Clamp01(rate * engine::Time::deltaTime());
  currentFOV = currentFOV + (goal - currentFOV) * f;
  c->fieldOfView = currentFOV;
}

void BaseCameraState::PivotStep(engine::Transform* pivot, float followSpeed,
                                float deltaTime) const {
  if (!pivot) return;
  pivot->SetLocalPosition(engine::Lerp(pivot->localPosition(), posOffset, followSpeed * deltaTime));
}

void BaseCameraState::FollowStep(engine::Transform& rig, const engine::Transform& target,
                                 float followSpeed, float deltaTime) {
  rig.SetPosition(engine::Lerp(rig.position(), target.position(), followSpeed * deltaTime));
}

void BaseCameraState::OrbitStep(engine::Transform& rig, float rotateSpeed, float angleLerpSpeed,
                                const engine::Vec3& rotateOffset, engine::Vec3& offsetLerping,
                                float& xValue, float deltaTime) {
  const engine::Vec3 e = rig.localEulerAngles();
  // From a pitch of 10 toward 30 at speed 2 over 0.1 s, this gives 14.
  const float x = engine::Lerp(e.x, rotateOffset.x, angleLerpSpeed * deltaTime);
  xValue = x;
  offsetLerping = {x, rotateOffset.y, rotateOffset.z};
  Utility::ObjectRotator(rig, rotateSpeed, Utility::Axis::Y, offsetLerping);
}
