/*
 * Gathers the modules' registration calls behind two entry points, both of which fill the registry
 * the caller passes in.
 */
#include "game/GameTypes.h"

#include "engine/EngineTypes.h"
#include "game/camera/Register.h"
#include "game/combat/Register.h"
#include "game/core/Register.h"
#include "game/economy/Register.h"
#include "game/feedback/Register.h"
#include "game/goals/Register.h"
#include "game/player/Register.h"
#include "game/resources/Register.h"
#include "game/save/Register.h"
#include "game/shell/Register.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  RegisterEconomyTypes(registry);
  RegisterResourcesTypes(registry);
  RegisterShellTypes(registry);
  RegisterFeedbackTypes(registry);
  RegisterPlayerTypes(registry);
  RegisterCameraTypes(registry);
  RegisterCombatTypes(registry);
  RegisterGoalsTypes(registry);
  RegisterSaveTypes(registry);
}

// Engine types go in first, then the game's. RegisterGameTypes alone leaves the engine's out, so a
// registry for content that names both needs this call.
void RegisterContentTypes(engine::TypeRegistry& registry) {
  engine::RegisterEngineTypes(registry);
  RegisterGameTypes(registry);
}
