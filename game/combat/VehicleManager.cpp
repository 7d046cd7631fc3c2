/*
 * TriggerEnter opens the handout and records who gets it, Update counts down and spawns the cans,
 * and TriggerExit only pauses: the stock and the countdown carry over to the next visit.
 */
#include "game/combat/VehicleManager.h"

#include "engine/assets/Content.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ProgressRing.h"
#include "game/resources/ObjectTrigger.h"

void VehicleManager::Start() {
  // The upper bound is exclusive; gasolineCapacity keeps the starting stock while gasolineAmount
  // falls.
  gasolineCapacity = gasolineAmount = engine::Random::Global().Range(2, 10);
  ObjectTrigger = GetComponent<::ObjectTrigger>();
  if (engine::ProgressRing* ring = hb.get()) ring->SetFraction(0.0f);
}

void VehicleManager::TriggerEnter() {
  isGiving = true;
  SetCurrentPlayer();
  onCollectGasoline.Invoke();
}

void VehicleManager::TriggerExit() {
  isGiving = false;
}

void VehicleManager::SetCurrentPlayer() {
  if (::ObjectTrigger* trigger = ObjectTrigger.get()) CurrentPlayer = trigger->triggeredObject;
}

void VehicleManager::Update() {
  if (!isGiving || gasolineAmount <= 0) return;
  engine::GameObject* player = CurrentPlayer.get();
  // Without someone to hand to or a can to hand, the stock is kept.
  if (!player || !GasolinePrefab) return;
  // Counted in frames, not seconds: with decreaseAmount 0.25 a countdown reset to 1 reaches 0, and
  // releases a can, on the fourth frame.
  gasolineCooldown -= decreaseAmount;
  if (engine::ProgressRing* ring = hb.get()) ring->SetFraction(gasolineCooldown);
  if (gasolineCooldown > 0.0f) return;
  --gasolineAmount;
  engine::Instantiate(GasolinePrefab, player->transform().position(), engine::kIdentity,
                      &transform());
  gasolineCooldown = 1.0f;
}
