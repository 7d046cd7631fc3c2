/*
 * SpawnZombie and SpawnZombieWithDelay start each other in turn, which makes the endless spawning;
 * Start only sets off the first round. SpawnCircle adds its markers to Positions, the same list
 * SpawnZombie draws from.
 */
#include "game/combat/ZombiesManager.h"

#include <cmath>
#include <numbers>

#include "engine/assets/Content.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Zombie.h"

namespace {
// Turns an empty reference into a null parent, so callers need no check of their own.
engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* o = object.get();
  return o ? &o->transform() : nullptr;
}
}  // namespace

void ZombiesManager::Start() {
  SpawnZombie();
}

void ZombiesManager::SpawnZombie() {
  // Returning here skips StartRoutine and so ends the chain; filling Positions later does not
  // revive it without a new call to SpawnZombie.
  if (Positions.empty()) {
    engine::Debug::Log("ZombiesManager: no spawn positions, the spawning stops");
    return;
  }
  const int pick = engine::Random::Global().Range(0, static_cast<int>(Positions.size()));
  engine::GameObject* point = Positions[static_cast<size_t>(pick)].get();
  if (point && zombiePrefab) {
    engine::GameObject* zombie = engine::Instantiate(zombiePrefab, point->transform().position(),
                                                     engine::kIdentity, TransformOf(zombiesParent));
    Zombies.emplace_back(zombie);
    if (Zombie* z = zombie->GetComponent<Zombie>()) z->target = car;
  }
  // Outside the check above, so an empty point or a missing template costs one turn, not the whole
  // chain.
  StartRoutine(SpawnZombieWithDelay());
}

engine::Routine ZombiesManager::SpawnZombieWithDelay() {
  co_await engine::WaitForSeconds(kSpawnInterval);
  SpawnZombie();
}

void ZombiesManager::SpawnCircle() {
  if (numObjects <= 0 || !prefab) return;
  const engine::Vec3 c = transform().position();
  // Whole degrees, rounded down: 10 markers stand 36 apart, while 7 stand 51 apart and leave a gap
  // of 54 before the first.
  const int step = 360 / numObjects;
  for (int i = 0; i < numObjects; ++i) {
    const engine::Vec3 point = RandomCircle(c, radius, i * step);
    Positions.emplace_back(
        engine::Instantiate(prefab, point, engine::kIdentity, TransformOf(zombiesParent)));
  }
}

engine::Vec3 ZombiesManager::RandomCircle(engine::Vec3 center, float radius, int a) {
  const double r = a * std::numbers::pi / 180.0;
  return {center.x + static_cast<float>(std::sin(r)) * radius, center.y,
          center.z + static_cast<float>(std::cos(r)) * radius};
}

void ZombiesManager::ClearCircle() {
  // Only the list is emptied; the marker objects stay in the scene.
  Positions.clear();
}
