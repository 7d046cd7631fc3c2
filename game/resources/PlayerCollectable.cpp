/*
 * Keeps three records of the load in step: the object lists per kind, the shared counters, and
 * TotalCollectedCount, which sets the height of the next item. Collect raises them and flies a
 * clone into the column. Purchase and Give each start a routine that takes items from the end of
 * one kind's list, lowers the counts, sends the object off and closes the gap with
 * SetPositionsRight. Stopping a routine prevents further steps, while objects already sent off
 * finish their flight.
 */
#include "game/resources/PlayerCollectable.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/core/FloatVariable.h"
#include "game/core/GameObjectVariable.h"
#include "game/core/IntVariable.h"
#include "game/feedback/ActionFeedback.h"
#include "game/resources/ArcadeManager.h"
#include "game/resources/PurchasableItem.h"
#include "game/resources/Taker.h"

namespace {

// Kinds paid by counter alone: their payment steps move no object.
bool PaysWithoutItems(ResourceType kind) {
  return kind == ResourceType::Type0 || kind == ResourceType::Type2;
}

}  // namespace

float PlayerCollectable::Offset() const {
  return CollectedItemsOffset ? CollectedItemsOffset->Value() : 0.0f;
}
float PlayerCollectable::Depth() const {
  return CollectedItemZPosition ? CollectedItemZPosition->Value() : 0.0f;
}
float PlayerCollectable::MoveDuration() const {
  return collectMoveDuration ? collectMoveDuration->Value() : 0.0f;
}

float PlayerCollectable::ReturnYPosition() const {
  return Offset() * static_cast<float>(TotalCollectedCount);
}

// A kind without a counter reads as 0, which makes Purchase and Give end without moving anything.
int32_t PlayerCollectable::ReturnCurrentCollectedCount(ResourceType kind) const {
  const auto k = static_cast<size_t>(ReturnResourceIndex(kind));
  const IntVariable* counter =
      k < CurrentCollectedCounts.size() ? CurrentCollectedCounts[k] : nullptr;
  return counter ? counter->Value() : 0;
}

GameObjectVariable* PlayerCollectable::ReturnCollectPrefab(ResourceType kind) const {
  const auto k = static_cast<size_t>(ReturnResourceIndex(kind));
  return k < ResourcePrefabs.size() ? ResourcePrefabs[k] : nullptr;
}

engine::GameObject* PlayerCollectable::CarriedAt(int32_t kindIndex, int32_t index) const {
  if (static_cast<size_t>(kindIndex) >= CollectedList.size() || index < 0) return nullptr;
  const auto& objects = CollectedList[static_cast<size_t>(kindIndex)].objects;
  return static_cast<size_t>(index) < objects.size() ? objects[static_cast<size_t>(index)].get()
                                                     : nullptr;
}

// Does no range check: call it only with a pair for which CarriedAt has just returned an object.
void PlayerCollectable::RemoveCarried(int32_t kindIndex, int32_t index) {
  auto& objects = CollectedList[static_cast<size_t>(kindIndex)].objects;
  objects.erase(objects.begin() + index);
}

void PlayerCollectable::Collect(engine::Vec3 position, ResourceType kind) {
  // The limit applies to each kind separately, so a full load of one kind does not block another.
  // Without MaxCollectableCount there is no limit.
  if (MaxCollectableCount && ReturnCurrentCollectedCount(kind) >= MaxCollectableCount->Value())
    return;
  onCollect.Invoke();
  // Must come before ReturnYPosition is read below, so the item lands one offset above the old
  // top: with two carried and an offset of 0.2 it goes to 0.6.
  ++TotalCollectedCount;
  ArcadeManager::Instance()->IncreaseResource(1, kind);
  ActionFeedback::Instance()->Pickup(TotalCollectedCount);

  GameObjectVariable* prefab = ReturnCollectPrefab(kind);
  engine::Transform* parent = StackParent.get();
  const engine::GameObject* original = prefab ? prefab->Value().get() : nullptr;
  if (!original || !parent) return;
  engine::GameObject* clone = engine::Instantiate(*original, position, engine::kIdentity, parent);
  const auto k = static_cast<size_t>(ReturnResourceIndex(kind));
  if (k < CollectedList.size()) CollectedList[k].objects.emplace_back(clone);
  // The goal is local to the stack parent, so the item keeps heading for its slot while the player
  // moves.
  engine::tween::LocalMove(clone->transform(), {0.0f, ReturnYPosition(), Depth()}, MoveDuration())
      .OnComplete([this, self = engine::Ref<PlayerCollectable>(this),
                   item = engine::Ref<engine::GameObject>(clone)] {
        if (self && item) SetStraight(*item);
      });
}

void PlayerCollectable::SetStraight(engine::GameObject& item) {
  engine::tween::LocalRotate(item.transform(), engine::Vec3{0.0f}, 0.0f);
}

void PlayerCollectable::Purchase(ResourceType kind, engine::Vec3 targetPosition, int32_t price,
                                 PurchasableItem* item) {
  // Set before the routine starts, because each payment step looks the purchasable up through this
  // field.
  currentPurchaseItem = item;
  purchasing_ = StartRoutine(DelayedPurchase(kind, targetPosition, price));
}

void PlayerCollectable::StopPurchasing() {
  purchasing_.Stop();
}

// Pays what the player has, up to the price, newest item first: a price of 5 with 3 held takes
// indices 2, 1 and 0. Holding nothing towards a price above zero gives the cannot-pay feedback; a
// price of zero ends silently.
engine::Routine PlayerCollectable::DelayedPurchase(ResourceType kind, engine::Vec3 targetPosition,
                                                   int32_t price) {
  const int32_t k = ReturnPurchaseTypeIndex(kind);
  const int32_t c = ReturnCurrentCollectedCount(kind);
  const int32_t n = std::min(price, c);
  if (n <= 0) {
    if (price > 0) ActionFeedback::Instance()->CantPay();
    co_return;
  }
  const bool movesItems = !PaysWithoutItems(kind);
  for (int32_t i = c - 1; i >= c - n; --i) {
    co_await engine::WaitForSeconds(kStepSeconds);
    // A counter ahead of the carried objects has nothing left to pay with here.
    engine::GameObject* object = movesItems ? CarriedAt(k, i) : nullptr;
    if (movesItems && !object) co_return;
    // A kind kept on the counter alone never added to the total; lowering it
    // would send the next collected items below the column.
    if (movesItems || !CollectedList[static_cast<size_t>(k)].objects.empty()) --TotalCollectedCount;
    ArcadeManager::Instance()->DecreaseResource(1, kind);
    ActionFeedback::Instance()->HandOver();
    if (PurchasableItem* purchasable = currentPurchaseItem.get()) purchasable->DecreasePrice();
    if (!movesItems) continue;
    // Taken off the list before SetPositionsRight runs, which would otherwise pull the departing
    // object back into a slot.
    RemoveCarried(k, i);
    object->transform().SetParent(nullptr, true);
    engine::tween::Move(object->transform(), targetPosition, MoveDuration())
        .OnComplete([item = engine::Ref<engine::GameObject>(object)] {
          // The object may have been destroyed during the flight, hence the Ref instead of the raw
          // pointer.
          if (item) engine::Destroy(item.get());
        });
    SetPositionsRight();
  }
}

void PlayerCollectable::Give(Taker* taker, engine::Vec3 targetPosition, int32_t amount,
                             ResourceType kind, engine::Transform* takerParent) {
  currentTaker = taker;
  giving_ = StartRoutine(DelayedGive(targetPosition, amount, kind, takerParent));
}

void PlayerCollectable::StopGiving() {
  giving_.Stop();
}

// Unlike a purchase, each step here needs a carried object, whatever the kind. An amount of 4 with
// 6 held takes indices 5 down to 2. The parent is held as a Ref because it may disappear between
// steps.
engine::Routine PlayerCollectable::DelayedGive(engine::Vec3 targetPosition, int32_t amount,
                                               ResourceType kind,
                                               engine::Ref<engine::Transform> takerParent) {
  const int32_t k = ReturnTakerTypeIndex(kind);
  const int32_t c = ReturnCurrentCollectedCount(kind);
  const int32_t n = std::min(amount, c);
  if (n <= 0) co_return;
  for (int32_t i = c - 1; i >= c - n; --i) {
    co_await engine::WaitForSeconds(kStepSeconds);
    engine::GameObject* object = CarriedAt(k, i);
    // Leaves before the total or the counter is lowered, so a missing object costs the player
    // nothing.
    if (!object) co_return;
    --TotalCollectedCount;
    ArcadeManager::Instance()->DecreaseResource(1, kind);
    ActionFeedback::Instance()->HandOver();
    RemoveCarried(k, i);
    object->transform().SetParent(takerParent.get(), true);
    engine::tween::LocalRotate(object->transform(), engine::Vec3{0.0f}, 0.0f);
    engine::tween::Move(object->transform(), targetPosition, MoveDuration())
        .OnComplete([this, self = engine::Ref<PlayerCollectable>(this),
                     item = engine::Ref<engine::GameObject>(object)] {
          if (!self || !item) return;
          // The taker receives the item on landing, although the player's counters already fell
          // when it left the column.
          if (Taker* taker = currentTaker.get()) taker->GetResource(*item);
        });
    SetPositionsRight();
  }
}

// Restacks the column at once, without a tween, grouped by kind rather than by order of
// collection; list 0 takes no slots. With an offset of 0.2, two items of kind 1 go to 0.2 and 0.4,
// and the first of kind 2 to 0.6.
void PlayerCollectable::SetPositionsRight() {
  const float offset = Offset();
  const float depth = Depth();
  int32_t r = 0;
  for (size_t kind = 1; kind < CollectedList.size(); ++kind) {
    const auto& objects = CollectedList[kind].objects;
    for (size_t j = 0; j < objects.size(); ++j) {
      if (engine::GameObject* o = objects[j].get())
        o->transform().SetLocalPosition(
            {0.0f, offset * static_cast<float>(r + static_cast<int32_t>(j) + 1), depth});
    }
    // Counts whole lists, including entries whose object is gone, so such an entry keeps its slot
    // empty.
    r += static_cast<int32_t>(objects.size());
  }
}
