#include "game/combat/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ReflectedTypes.h"

void RegisterCombatTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<Wall>("Wall");
  registry.AddComponent<Zombie>("Zombie");
  registry.AddComponent<ZombiesManager>("ZombiesManager");
  registry.AddComponent<EnemyHp>("EnemyHp");
  registry.AddComponent<TowerHP>("TowerHP");
  registry.AddComponent<Enemy>("Enemy");
  registry.AddComponent<EnemyBullet>("EnemyBullet");
  registry.AddComponent<Tower>("Tower");
  registry.AddComponent<TowerTrigger>("TowerTrigger");
  registry.AddComponent<TowerBullet>("TowerBullet");
  registry.AddComponent<WaveSpawn>("WaveSpawn");
  registry.AddComponent<CannonController>("CannonController");
  registry.AddComponent<DrawProjection>("DrawProjection");
  registry.AddComponent<TrapMove>("TrapMove");
  registry.AddComponent<Destroy>("Destroy");
  registry.AddComponent<VehicleManager>("VehicleManager");
  registry.AddComponent<CheckPointEvent>("CheckPointEvent");
}
