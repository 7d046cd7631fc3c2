/*
 * Swings a label along x with a sine that fades out, then puts it back at its stored place. Shake
 * arms the run, Update moves the label, and Stop ends it on timeout or when the component is
 * disabled.
 */
#include "game/feedback/LabelShake.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void LabelShake::On(engine::GameObject& label) {
  LabelShake* shake = label.GetComponent<LabelShake>();
  if (!shake) shake = label.AddComponent<LabelShake>();
  shake->Shake();
}

void LabelShake::Shake() {
  // Taken only at rest: mid-shake the label is displaced, and storing that would make it drift
  // with each restart.
  if (!shaking_) home_ = transform().localPosition();
  age_ = 0.0f;
  shaking_ = true;
}

void LabelShake::Update() {
  if (!shaking_) return;
  age_ += engine::Time::deltaTime();
  if (age_ >= seconds || seconds <= 0.0f) {
    Stop();
    return;
  }
  const float t = age_ / seconds;
  // With the defaults, t = 1/16 gives a sine of 1 and an offset of 14 * 15/16, about 13.1.
  const float x = amplitude * (1.0f - t) * std::sin(t * shakes * 2.0f * engine::kPi);
  transform().SetLocalPosition(home_ + engine::Vec3{x, 0.0f, 0.0f});
}

void LabelShake::OnDisable() {
  Stop();
}

void LabelShake::Stop() {
  if (!shaking_) return;
  shaking_ = false;
  transform().SetLocalPosition(home_);
}
