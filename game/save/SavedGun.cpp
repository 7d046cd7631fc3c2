/*
 * Saves the weapon's upgraded flag and, at load, puts the weapon objects in the matching state.
 */
#include "game/save/SavedGun.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/PlayerWeapon.h"

nlohmann::json SavedGun::SaveState() const {
  const PlayerWeapon* gun = GetComponent<PlayerWeapon>();
  return {{"owned", gun && gun->isUpgradedWeapon}};
}

void SavedGun::RestoreState(const nlohmann::json& state) {
  PlayerWeapon* gun = GetComponent<PlayerWeapon>();
  bool owned = false;
  // A missing, damaged or false flag changes nothing: the gun and its pickup stay as the scene set
  // them up.
  if (!gun || !ReadFlag(state, "owned", owned) || !owned) return;
  gun->isUpgradedWeapon = true;
  if (engine::GameObject* plain = gun->baseWeapon.get()) plain->SetActive(false);
  if (engine::GameObject* upgraded = gun->upgradedWeapon.get()) upgraded->SetActive(true);
  if (engine::GameObject* taken = pickup.get()) scene().Destroy(taken);
}
