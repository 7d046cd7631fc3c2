#include "game/economy/Drone.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

// Seconds until a one-shot effect has no live particle left: its emission plus
// the life of the last particles.
float EffectSeconds(const engine::GameObject& effect) {
  float seconds = 0.0f;
  for (const engine::ParticleSystem* p :
       effect.GetComponentsInChildren<engine::ParticleSystem>(true))
    seconds = std::max(seconds, p->duration + p->startLifetime);
  return seconds;
}
}  // namespace

void Drone::Update() {
  if (!move) {
    rewardTime += kWaitStep;
  } else {
    rewardTime -= 0.05f;
    if (rewardTime < 0.0f) {
      Show(droneMesh, false);
      move = false;
      if (pointA) transform().SetPosition(pointA->position());
    }
  }
  if (rewardTime >= kFlightStart) {
    Show(droneMesh, true);
    move = true;
  }
}

void Drone::FixedUpdate() {
  if (!move || !pointB) return;
  transform().SetPosition(engine::MoveTowards(transform().position(), pointB->position(), speed));
}

void Drone::Collect() {
  // Only a drone in flight is there to collect; the pad does nothing while it waits.
  if (!move) return;
  rewardTime = 0.0f;
  move = false;
  Show(droneMesh, false);
  if (!explosionParticle.empty()) {
    const int pick = engine::Random::Global().Range(0, static_cast<int>(explosionParticle.size()));
    engine::GameObject* effect =
        engine::Instantiate(explosionParticle[static_cast<size_t>(pick)], transform().position(),
                            engine::kIdentity, nullptr);
    if (effect) engine::Destroy(effect, EffectSeconds(*effect));
  }
  if (pointA) transform().SetPosition(pointA->position());
}
