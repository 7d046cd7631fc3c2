#pragma once
// Spawns a zombie at a random spawn point when the scene starts and one more
// every 10 seconds, each walking to the common `car`. SpawnCircle lays spawn
// markers out on a circle around the manager for designers.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class GameObject;
}  // namespace engine

class ZombiesManager : public engine::Component {
 public:
  static constexpr float kSpawnInterval = 10.0f;  // seconds

  engine::Ref<engine::GameObject> car;
  engine::Ref<engine::GameObject> zombiesParent;
  engine::TemplateRef zombiePrefab;
  engine::TemplateRef prefab;
  float radius = 0.0f;
  int32_t numObjects = 10;
  std::vector<engine::Ref<engine::GameObject>> Positions;
  std::vector<engine::Ref<engine::GameObject>> Zombies;

  void Start() override;

  void SpawnZombie();
  engine::Routine SpawnZombieWithDelay();
  void SpawnCircle();
  // The point at `a` whole degrees on the horizontal circle (0 on +z, 90 on +x).
  static engine::Vec3 RandomCircle(engine::Vec3 center, float radius, int a);
  void ClearCircle();

  BOOST_DESCRIBE_CLASS(ZombiesManager, (),
                       (car, zombiesParent, zombiePrefab, prefab, radius, numObjects, Positions,
                        Zombies, SpawnZombie, SpawnCircle, ClearCircle),
                       (), ())
};
