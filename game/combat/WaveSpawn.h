#pragma once
// A wave spawn point: after `startTime` seconds, and then every `EnemyInterval`
// seconds, clones an enemy that walks the path under `pathParent`.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class WaveSpawn : public engine::Component {
 public:
  int32_t WaveSize = 0;
  engine::TemplateRef EnemyPrefab;
  float EnemyInterval = 0.0f;  // seconds
  engine::Ref<engine::Transform> spawnPoint;
  float startTime = 0.0f;  // seconds
  std::vector<engine::Ref<engine::Transform>> WayPoints;
  int32_t enemyCount = 0;
  engine::Ref<engine::Transform> pathParent;

  void Start() override;
  void GetPath();
  void SpawnEnemy();

  BOOST_DESCRIBE_CLASS(WaveSpawn, (),
                       (WaveSize, EnemyPrefab, EnemyInterval, spawnPoint, startTime, WayPoints,
                        enemyCount, pathParent, GetPath, SpawnEnemy),
                       (), ())
};
