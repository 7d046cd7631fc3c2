/*
 * Start collects the path before it schedules the spawns, because an enemy receives WayPoints as
 * the list stands when it is cloned.
 */
#include "game/combat/WaveSpawn.h"

#include "engine/assets/Content.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Enemy.h"

void WaveSpawn::Start() {
  GetPath();
  // The method is found by this string, so renaming SpawnEnemy means changing it too.
  InvokeRepeating("SpawnEnemy", startTime, EnemyInterval);
}

void WaveSpawn::GetPath() {
  // Clearing first lets GetPath run again without doubling the points.
  WayPoints.clear();
  if (engine::Transform* parent = pathParent.get()) {
    for (engine::Transform* child : parent->children()) WayPoints.emplace_back(child);
  }
}

void WaveSpawn::SpawnEnemy() {
  if (!EnemyPrefab) return;
  const engine::Vec3 at = spawnPoint ? spawnPoint->position() : transform().position();
  engine::GameObject* enemy = engine::Instantiate(EnemyPrefab, at, engine::kIdentity, nullptr);
  if (Enemy* e = enemy->GetComponent<Enemy>()) e->waypoints = WayPoints;
}
