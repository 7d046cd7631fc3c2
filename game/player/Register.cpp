/*
 * Enters the player module's types in the type registry, each under a text name: CD_PlayerData as
 * a data asset, the rest as components.
 */
#include "game/player/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/player/AnimationMotor.h"
#include "game/player/CD_PlayerData.h"
#include "game/player/CarriedItem.h"
#include "game/player/ColumnSway.h"
#include "game/player/GroundDetect.h"
#include "game/player/InputReader.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerMotor.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SafeSpot.h"
#include "game/player/ShoreGuard.h"
#include "game/player/TouchDragging.h"

// A new component needs both its include above and a line here. The names are separate string
// literals, so renaming a class does not change the name it is registered under. PlayerMotor and
// its base PlayerMovement each have their own entry.
void RegisterPlayerTypes(engine::TypeRegistry& registry) {
  registry.AddAsset<CD_PlayerData>("CD_PlayerData");
  registry.AddComponent<AnimationMotor>("AnimationMotor");
  registry.AddComponent<CarriedItem>("CarriedItem");
  registry.AddComponent<ColumnSway>("ColumnSway");
  registry.AddComponent<GroundDetect>("GroundDetect");
  registry.AddComponent<InputReader>("InputReader");
  registry.AddComponent<PlayerInput>("PlayerInput");
  registry.AddComponent<PlayerMotor>("PlayerMotor");
  registry.AddComponent<PlayerMovement>("PlayerMovement");
  registry.AddComponent<SafeSpot>("SafeSpot");
  registry.AddComponent<ShoreGuard>("ShoreGuard");
  registry.AddComponent<TouchDragging>("TouchDragging");
}
