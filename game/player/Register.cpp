#include "game/player/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ReflectedTypes.h"

void RegisterPlayerTypes(engine::TypeRegistry& registry) {
  registry.AddAsset<CD_PlayerData>("CD_PlayerData");
  registry.AddComponent<AnimationMotor>("AnimationMotor");
  registry.AddComponent<GroundDetect>("GroundDetect");
  registry.AddComponent<InputReader>("InputReader");
  registry.AddComponent<PlayerAttack>("PlayerAttack");
  registry.AddComponent<PlayerInput>("PlayerInput");
  registry.AddComponent<PlayerMotor>("PlayerMotor");
  registry.AddComponent<PlayerMovement>("PlayerMovement");
  registry.AddComponent<PlayerWeapon>("PlayerWeapon");
  registry.AddComponent<TouchDragging>("TouchDragging");
  registry.AddComponent<WeaponBullet>("WeaponBullet");
}
