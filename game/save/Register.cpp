/*
 * Adds the island's saver and its concrete pieces to the type registry, each under a name equal to
 * its class name.
 */
#include "game/save/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/RaceCheckpointManager.h"
#include "game/core/IntVariable.h"
#include "game/core/RD_IdleData.h"
#include "game/save/IslandSave.h"
#include "game/save/RaceWinnings.h"
#include "game/save/SavedColumn.h"
#include "game/save/SavedCounters.h"
#include "game/save/SavedGun.h"
#include "game/save/SavedLoad.h"
#include "game/save/SavedPurchase.h"

// IslandPiece has no entry because its SaveState and RestoreState are pure virtual, so it cannot
// be created itself.
void RegisterSaveTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<IslandSave>("IslandSave");
  registry.AddComponent<SavedPurchase>("SavedPurchase");
  registry.AddComponent<SavedCounters>("SavedCounters");
  registry.AddComponent<SavedColumn>("SavedColumn");
  registry.AddComponent<SavedGun>("SavedGun");
  registry.AddComponent<RaceWinnings>("RaceWinnings");
  registry.AddComponent<SavedLoad>("SavedLoad");
}
