#include "game/economy/Drone.h"

#include "engine/assets/Content.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}
}  // namespace

void Drone::Update() {
  if (!move) {
    rewardTime += 0.01f;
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
  rewardTime = 0.0f;
  move = false;
  Show(droneMesh, false);
  if (!explosionParticle.empty()) {
    const int pick = engine::Random::Global().Range(0, static_cast<int>(explosionParticle.size()));
    engine::Instantiate(explosionParticle[static_cast<size_t>(pick)], transform().position(),
                        engine::kIdentity, nullptr);
  }
  if (pointA) transform().SetPosition(pointA->position());
}
