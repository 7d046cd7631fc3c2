/*
 * Registers the combat components with the engine's type registry, each under a string name.
 * RegisterCombatTypes only adds to the registry it is given and keeps no state of its own. Each
 * component's full header is included because AddComponent takes the class itself as a template
 * argument.
 */
#include "game/combat/Register.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ProgressRing.h"
#include "game/combat/CannonController.h"
#include "game/combat/CheckPointEvent.h"
#include "game/combat/Destroy.h"
#include "game/combat/DrawProjection.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyBullet.h"
#include "game/combat/EnemyHp.h"
#include "game/combat/PlayerAttack.h"
#include "game/combat/PlayerWeapon.h"
#include "game/combat/SeaTarget.h"
#include "game/combat/Tower.h"
#include "game/combat/TowerBullet.h"
#include "game/combat/TowerHP.h"
#include "game/combat/TowerTrigger.h"
#include "game/combat/TrackReturn.h"
#include "game/combat/TrapMove.h"
#include "game/combat/VehicleManager.h"
#include "game/combat/Wall.h"
#include "game/combat/WaveSpawn.h"
#include "game/combat/WeaponBullet.h"
#include "game/combat/Zombie.h"
#include "game/combat/ZombiesManager.h"
#include "game/player/AnimationMotor.h"
#include "game/player/TouchDragging.h"
#include "game/resources/ObjectTrigger.h"

// A new combat component needs its header included above and a line here. Some component headers,
// such as those of Enemy and Tower, only forward-declare engine types like Animator; the engine
// headers above complete those types for this file.
void RegisterCombatTypes(engine::TypeRegistry& registry) {
  // The name is a separate literal that matches the class name, so renaming a class does not
  // change the name it is registered under.
  registry.AddComponent<Wall>("Wall");
  registry.AddComponent<Zombie>("Zombie");
  registry.AddComponent<ZombiesManager>("ZombiesManager");
  registry.AddComponent<EnemyHp>("EnemyHp");
  registry.AddComponent<TowerHP>("TowerHP");
  registry.AddComponent<Enemy>("Enemy");
  registry.AddComponent<EnemyBullet>("EnemyBullet");
  registry.AddComponent<Tower>("Tower");
  registry.AddComponent<SeaTarget>("SeaTarget");
  registry.AddComponent<TowerTrigger>("TowerTrigger");
  registry.AddComponent<TowerBullet>("TowerBullet");
  registry.AddComponent<WaveSpawn>("WaveSpawn");
  registry.AddComponent<CannonController>("CannonController");
  registry.AddComponent<DrawProjection>("DrawProjection");
  registry.AddComponent<TrackReturn>("TrackReturn");
  registry.AddComponent<TrapMove>("TrapMove");
  registry.AddComponent<Destroy>("Destroy");
  registry.AddComponent<VehicleManager>("VehicleManager");
  registry.AddComponent<CheckPointEvent>("CheckPointEvent");
  // PlayerAttack and PlayerWeapon both look up an AnimationMotor on their own object, and that
  // type is not registered in this function.
  registry.AddComponent<PlayerAttack>("PlayerAttack");
  registry.AddComponent<PlayerWeapon>("PlayerWeapon");
  registry.AddComponent<WeaponBullet>("WeaponBullet");
}
