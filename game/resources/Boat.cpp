/*
 * Shuttles between two points, with inbound_ choosing the target and waited_ holding the boat at
 * each end. Each arrival at the dock unloads before the direction flips.
 */
#include "game/resources/Boat.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/resources/ArcadeManager.h"
#include "game/resources/Giver.h"

void Boat::Launch() {
  launched = true;
}

void Boat::Unload() {
  ++trips_;
  if (Giver* shelf = crates.get())
    for (int32_t i = 0; i < cratesPerTrip; ++i) shelf->GiftGenerate();
  if (ArcadeManager* arcade = ArcadeManager::Instance(); arcade && scrapPerTrip > 0)
    arcade->IncreaseResource(scrapPerTrip, ResourceType::Type2);
  OnUnloaded.Invoke();
}

void Boat::Update() {
  const engine::Transform* from = sea.get();
  const engine::Transform* to = dock.get();
  if (!launched || !from || !to) return;
  // The frame that uses up the wait does not sail; movement resumes on the next one.
  if (waited_ > 0.0f) {
    waited_ -= engine::Time::deltaTime();
    return;
  }
  const engine::Vec3 target = inbound_ ? to->position() : from->position();
  const engine::Vec3 here = transform().position();
  const engine::Vec3 next = engine::MoveTowards(here, target, speed * engine::Time::deltaTime());
  // Looks one further step ahead: going from 0 to 1 it faces 2. Without movement there is no
  // direction to face, so the turn is skipped.
  if (next != here) transform().LookAt(next + (next - here));
  transform().SetPosition(next);
  if (!engine::Approximately(next, target)) return;
  if (inbound_) Unload();
  inbound_ = !inbound_;
  waited_ = waitSeconds;
}
