/*
 * Plays icon bursts from a pool filled at Start. OnCollect chooses the target and picture, shows
 * the parent and starts DelayedActivate, which launches icons in pool order. Each landing hides
 * its icon through DeactivateResource; after the last flight OnCompleted hides the parent and
 * returns the icons to the shared start position.
 */
#include "game/resources/OnResourceCollect.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void OnResourceCollect::Start() {
  PrepareResources();
}

void OnResourceCollect::PrepareResources() {
  engine::GameObject* parent = ResourceParent.get();
  if (!parent) return;
  parent->SetActive(false);
  for (int32_t i = 0; i < maxAmount; ++i) {
    engine::GameObject* icon = engine::Instantiate(resourcePrefab, &parent->transform());
    if (!icon) return;
    icon->SetActive(false);
    resourceList.emplace_back(icon);
  }
  // The first icon's place under the parent becomes the start of the flights, replacing any value
  // set earlier.
  if (!resourceList.empty()) startPosition = resourceList.front()->transform().position();
}

void OnResourceCollect::SetPictures(engine::Sprite* sprite) {
  for (const auto& icon : resourceList) {
    if (!icon) continue;
    if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = sprite;
  }
}

void OnResourceCollect::SetAsCoin() {
  targetPosition = coinTargetPosition;
  SetPictures(coinSprite);
}

void OnResourceCollect::SetAsResource() {
  SetPictures(resourceSprite);
}

// Kind 0 is the coin; kind 3 uses element 2 of the target and sprite lists. A kind past the end of
// the target list keeps the previous target.
void OnResourceCollect::OnCollect(int32_t _amount, int32_t _whichOne) {
  if (_whichOne == 0) {
    SetAsCoin();
  } else if (_whichOne > 0) {
    const auto k = static_cast<size_t>(_whichOne - 1);
    if (k < resourceTargetPositions.size()) targetPosition = resourceTargetPositions[k];
    SetAsResource();
    // Applied after SetAsResource, so the kind's own picture replaces the general one where it
    // exists.
    if (k < resourceSprites.size() && resourceSprites[k]) SetPictures(resourceSprites[k]);
  }
  if (engine::GameObject* parent = ResourceParent.get()) parent->SetActive(true);
  StartRoutine(DelayedActivate(_amount));
}

engine::Routine OnResourceCollect::DelayedActivate(int32_t _amount) {
  // One icon per pooled object at most: a larger burst would have to fly an icon
  // that is already in the air.
  const int32_t launches = std::min(_amount, static_cast<int32_t>(resourceList.size()));
  // With the default timings a burst of 4 launches at about 0.1, 0.2, 0.3 and 0.4 seconds and is
  // reset at 0.9.
  for (int32_t i = 0; i < launches; ++i) {
    co_await engine::WaitForSeconds(delay);
    engine::GameObject* icon = resourceList[static_cast<size_t>(i)].get();
    if (icon) {
      icon->transform().SetPosition(startPosition);
      icon->SetActive(true);
      // Read at launch rather than when the burst began, so a target that has moved meanwhile is
      // met at its current place.
      const engine::Transform* target = targetPosition.get();
      const engine::Vec3 to = target ? target->position() : startPosition;
      engine::tween::Move(icon->transform(), to, duration)
          .OnComplete([this, i, ref = engine::Ref<OnResourceCollect>(this)] {
            // The tween can outlast this component, so the reference is tested before `this` is
            // used.
            if (ref) DeactivateResource(i);
          });
    }
    if (i == launches - 1) {
      co_await engine::WaitForSeconds(duration);
      OnCompleted();
    }
  }
}

void OnResourceCollect::DeactivateResource(int32_t _id) {
  if (_id < 0 || static_cast<size_t>(_id) >= resourceList.size()) return;
  if (engine::GameObject* icon = resourceList[static_cast<size_t>(_id)].get())
    icon->SetActive(false);
}

void OnResourceCollect::OnCompleted() {
  if (engine::GameObject* parent = ResourceParent.get()) parent->SetActive(false);
  for (const auto& icon : resourceList) {
    if (!icon) continue;
    // The last flight ends in this same frame; land it first, so that it cannot
    // leave its icon at the target after the reset.
    engine::tween::KillAll(icon->transform(), true);
    icon->transform().SetPosition(startPosition);
  }
}
