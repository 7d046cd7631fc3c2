#include "game/feedback/FootDust.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace {
constexpr float kTeleportSpeed = 30.0f;  // metres per second
}  // namespace

void FootDust::Start() {
  last_ = transform().position();
}

void FootDust::Update() {
  const engine::Vec3 now = transform().position();
  engine::Vec3 moved = now - last_;
  last_ = now;
  engine::ParticleSystem* system = dust.get();
  const float dt = engine::Time::deltaTime();
  if (!system || dt <= 0.0f) return;
  moved.y = 0.0f;
  // A jump across the map (a checkpoint, a placed player) is no walk.
  const float speed = glm::length(moved) / dt;
  const bool walking = speed > minSpeed && speed < kTeleportSpeed;
  if (walking && !system->isEmitting()) {
    system->Play();
  } else if (!walking && system->isEmitting()) {
    system->Stop();
  }
}
