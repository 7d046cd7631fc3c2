/*
 * Passes one ReferenceManager along a fixed sequence of managers and stops at the first reference
 * that is empty. Awake looks the hub up on the same object, and OnEnable then runs the walk
 * through WireHub. The flags in gamePreferences decide whether the optional managers take part.
 * The remaining methods are small scene actions that use neither the hub nor the flags.
 */
#include "game/shell/GameController.h"

#include "engine/assets/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "game/camera/CameraController.h"
#include "game/core/GameMechanic.h"
#include "game/core/GamePreferences.h"
#include "game/economy/Build.h"
#include "game/economy/IdleManager.h"
#include "game/economy/PanelController.h"
#include "game/economy/RewardManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StatsManager.h"
#include "game/economy/Upgrade.h"
#include "game/economy/Variables.h"
#include "game/economy/WorldManager.h"
#include "game/feedback/SFX_Controller.h"
#include "game/feedback/VFX_Controller.h"
#include "game/shell/BoostManager.h"
#include "game/shell/SettingsManager.h"
#include "game/shell/TimeManager.h"
#include "game/shell/TutorialManager.h"

void GameController::Awake() {
  referenceManager = GetComponent<ReferenceManager>();
}

void GameController::OnEnable() {
  WireHub();
}

namespace {

// Hands the hub to one manager; false when the reference is missing, which ends
// the wiring at that step.
template <class T>
bool Hand(const engine::Ref<T>& manager, ReferenceManager* hub) {
  T* target = manager.get();
  if (!target) return false;
  target->OnEnableInit(hub);
  return true;
}

}  // namespace

void GameController::WireHub() {
  ReferenceManager* hub = referenceManager.get();
  // Without the hub or the preferences nobody is wired, not even the managers that have no flag.
  if (!hub || !gamePreferences) return;
  const GamePreferences& flags = *gamePreferences;
  // In the hub's order; a flagged manager is skipped while its flag is cleared.
  if (!Hand(hub->gameController, hub)) return;
  if (!Hand(hub->panelController, hub)) return;
  if (!Hand(hub->variables, hub)) return;
  if (!Hand(hub->timeManager, hub)) return;
  if (!Hand(hub->cameraController, hub)) return;
  // The flag is tested first, so a cleared flag moves on to the next manager even if this
  // reference is empty. With the flag set, an empty reference ends the walk: SFX set and no
  // sfxController means gameMechanic, idleManager and everyone after them do not get the hub from
  // this pass.
  if (flags.SFX && !Hand(hub->sfxController, hub)) return;
  if (flags.VFX && !Hand(hub->vfxController, hub)) return;
  if (!Hand(hub->gameMechanic, hub)) return;
  if (!Hand(hub->idleManager, hub)) return;
  if (flags.Build && !Hand(hub->build, hub)) return;
  if (flags.Upgrade && !Hand(hub->upgrade, hub)) return;
  if (flags.Boost && !Hand(hub->boostManager, hub)) return;
  if (flags.Reward && !Hand(hub->rewardManager, hub)) return;
  if (flags.Settings && !Hand(hub->settingsManager, hub)) return;
  if (flags.IAP && !Hand(hub->shopManager, hub)) return;
  if (flags.Stats && !Hand(hub->statsManager, hub)) return;
  if (flags.Tutorial && !Hand(hub->tutorialManager, hub)) return;
  if (flags.World && !Hand(hub->worldManager, hub)) return;
}

void GameController::ReloadScene() {
  engine::ReloadScene();
}

void GameController::DestroyObjectsWithTag(std::string tag) {
  for (engine::GameObject* object : scene().FindGameObjectsWithTag(tag)) engine::Destroy(object);
}

void GameController::SetObjectRotation(engine::GameObject* obj, engine::Vec3 rotation) {
  // The vector is read as Euler angles, and the result replaces the object's rotation instead of
  // adding to it.
  obj->transform().SetRotation(engine::Euler(rotation));
}

void GameController::ColliderTrigger(engine::BoxCollider* boxCollider, bool trigger) {
  boxCollider->isTrigger = trigger;
}

void GameController::ColliderEnabled(engine::BoxCollider* boxCollider, bool enabled) {
  boxCollider->SetEnabled(enabled);
}
