/*
 * Steers the rig by swapping its target for a helper object, the focus. GlideTo remembers the
 * followed transform and installs the focus, Update ages the glide and places the focus by
 * weight(), and Finish hands the target back. The whole course depends on age_ alone, so changing
 * the age is enough to redirect a glide.
 */
#include "game/camera/CameraGlide.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/camera/SmoothCamera.h"

namespace {
// Ease-in and ease-out curve with no slope at either end: 0.25 gives about 0.156, 0.5 gives 0.5.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}
}  // namespace

void CameraGlide::Start() {
  if (!rig) rig = GetComponent<SmoothCamera>();
}

void CameraGlide::OnDestroy() {
  if (engine::GameObject* focus = focus_.get()) engine::Destroy(focus);
}

// With the default times, age 0.35 gives 0.5 on the way out, 1.0 falls in the hold and gives 1,
// and 2.05 gives 0.5 on the way back.
float CameraGlide::weight() const {
  if (!gliding_) return 0.0f;
  if (age_ < outSeconds) return Smooth(outSeconds > 0.0f ? age_ / outSeconds : 1.0f);
  const float back = age_ - outSeconds - holdSeconds;
  if (back < 0.0f) return 1.0f;
  return 1.0f - Smooth(backSeconds > 0.0f ? back / backSeconds : 1.0f);
}

void CameraGlide::GlideTo(engine::Vec3 place) {
  SmoothCamera* camera = rig.get();
  if (!camera) return;
  if (!gliding_) {
    // Taken only when no glide is running, since during one the rig's target is the focus itself.
    followed_ = camera->target;
    if (!followed_) return;
    age_ = 0.0f;
  } else {
    // From the weight it has now, toward the new place.
    const float w = weight();
    // Searches in steps of 1/64 for the outward age with the present weight. A weight of 0.5 on
    // the way back gives t 0.5, so with outSeconds 0.7 the age restarts at 0.35.
    float t = 0.0f;
    while (t < 1.0f && Smooth(t) < w) t += 1.0f / 64.0f;
    age_ = t * outSeconds;
  }
  if (!focus_) focus_ = scene().CreateObject("CameraFocus");
  place_ = place;
  gliding_ = true;
  camera->target = &focus_->transform();
  focus_->transform().SetPositionAndRotation(engine::Lerp(followed_->position(), place_, weight()),
                                             followed_->rotation());
}

void CameraGlide::Update() {
  if (!gliding_) return;
  engine::Transform* followed = followed_.get();
  engine::GameObject* focus = focus_.get();
  SmoothCamera* camera = rig.get();
  if (!followed || !focus || !camera) {
    Finish();
    return;
  }
  age_ += engine::Time::deltaTime();
  if (age_ >= outSeconds + holdSeconds + backSeconds) {
    Finish();
    return;
  }
  focus->transform().SetPositionAndRotation(engine::Lerp(followed->position(), place_, weight()),
                                            followed->rotation());
}

void CameraGlide::Finish() {
  gliding_ = false;
  SmoothCamera* camera = rig.get();
  // Restores the target only if the rig still follows the focus, so one set elsewhere during the
  // glide is kept.
  if (camera && focus_ && camera->target.get() == &focus_->transform()) camera->target = followed_;
}
