/*
 * Takes a harvestable through damage, death and regrowth. GetDamage lowers currentHealth and calls
 * Dead at zero or below, which pays the yield to ArcadeManager. Dead itself starts no regrowth:
 * StartRegeneration and Respawn have to be called from outside it.
 */
#include "game/resources/TreeHealth.h"

#include "engine/assets/Content.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/FloatVariable.h"
#include "game/core/IntVariable.h"
#include "game/feedback/ActionFeedback.h"
#include "game/resources/ArcadeManager.h"

void TreeHealth::Start() {
  if (isVehicle && !VehiclePrefabs.empty()) {
    const int pick = engine::Random::Global().Range(0, static_cast<int>(VehiclePrefabs.size()));
    // The spawned vehicle replaces _mesh, so Dead and Respawn hide and show this one.
    _mesh = engine::Instantiate(VehiclePrefabs[static_cast<size_t>(pick)], transform().position(),
                                transform().rotation(), &transform());
  }
  Init();
}

void TreeHealth::Init() {
  currentHealth = maxHealth ? maxHealth->Value() : 0.0f;
}

void TreeHealth::GetDamage(float damageAmount) {
  OnDamage.Invoke();
  // Scrap comes from wrecks, which clank; everything else is chopped.
  if (collectableType == ResourceType::Type2)
    ActionFeedback::Instance()->Clank();
  else
    ActionFeedback::Instance()->Chop();
  currentHealth -= damageAmount;
  if (currentHealth <= 0.0f) Dead();
}

void TreeHealth::Dead() {
  OnDeath.Invoke();
  GatherResource(resourceAmount ? resourceAmount->Value() : 0);
  if (engine::GameObject* mesh = _mesh.get()) mesh->SetActive(false);
}

void TreeHealth::GatherResource(int32_t amount) {
  ArcadeManager::Instance()->IncreaseResource(amount, collectableType);
}

void TreeHealth::StartRegeneration() {
  // The method is given by name, so renaming WaitInvoke means changing this string too. An unset
  // time gives a delay of 0.
  Invoke("WaitInvoke", regenerateTime ? regenerateTime->Value() : 0.0f);
}

void TreeHealth::Respawn() {
  currentHealth = maxHealth ? maxHealth->Value() : 0.0f;
  if (engine::GameObject* mesh = _mesh.get()) mesh->SetActive(true);
}
