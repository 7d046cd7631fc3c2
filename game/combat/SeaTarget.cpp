/*
 * Pays out for cannonball hits and hides the target for a while after each. The timer sunkFor_ is
 * also the state: OnTriggerEnter sets it, Update counts it down, and afloat() reads it.
 */
#include "game/combat/SeaTarget.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/resources/ArcadeManager.h"

void SeaTarget::Update() {
  if (sunkFor_ <= 0.0f) return;
  sunkFor_ -= engine::Time::deltaTime();
  if (sunkFor_ <= 0.0f)
    if (engine::GameObject* shown = body.get()) shown->SetActive(true);
}

void SeaTarget::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& ball = other.gameObject();
  // A ball that arrives while the target is sunk is neither counted nor destroyed here.
  if (!afloat() || !ball.CompareTag(ballTag)) return;
  ++hits_;
  sunkFor_ = respawnSeconds;
  if (engine::GameObject* shown = body.get()) shown->SetActive(false);
  engine::Destroy(&ball);
  if (ArcadeManager* arcade = ArcadeManager::Instance()) {
    // A reward of zero or less is skipped, so it can never take resources away.
    if (scrap > 0) arcade->IncreaseResource(scrap, ResourceType::Type2);
    if (coins > 0) arcade->IncreaseResource(coins, ResourceType::Type0);
  }
  OnHit.Invoke();
}
