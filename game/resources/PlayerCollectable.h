#pragma once
// The column of items the player carries on its back, one list per kind. Items
// fly onto the top when collected, and leave one every 0.1 seconds to pay a
// purchasable or to feed a taker. Every count change goes through ArcadeManager;
// the stack only reads the counters.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"
#include "game/resources/ResourceType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class FloatVariable;
class GameObjectVariable;
class IntVariable;
class PurchasableItem;
class Taker;

class PlayerCollectable : public engine::Component {
 public:
  struct CollectedClasse {
    // Oldest first.
    std::vector<engine::Ref<engine::GameObject>> objects;

    BOOST_DESCRIBE_CLASS(CollectedClasse, (), (objects), (), ())
  };

  // Seconds between two items leaving the column.
  static constexpr float kStepSeconds = 0.1f;

  std::vector<CollectedClasse> CollectedList;
  std::vector<GameObjectVariable*> ResourcePrefabs;
  engine::Ref<engine::Transform> StackParent;
  FloatVariable* collectMoveDuration = nullptr;
  FloatVariable* CollectedItemZPosition = nullptr;
  FloatVariable* CollectedItemsOffset = nullptr;
  int32_t TotalCollectedCount = 0;
  std::vector<IntVariable*> CurrentCollectedCounts;
  IntVariable* MaxCollectableCount = nullptr;
  engine::Ref<PurchasableItem> currentPurchaseItem;
  engine::Ref<Taker> currentTaker;
  engine::EventHook onCollect;

  void Collect(engine::Vec3 position, ResourceType kind);
  void Purchase(ResourceType kind, engine::Vec3 targetPosition, int32_t price,
                PurchasableItem* item);
  void StopPurchasing();
  void Give(Taker* taker, engine::Vec3 targetPosition, int32_t amount, ResourceType kind,
            engine::Transform* takerParent);
  void StopGiving();
  void SetPositionsRight();
  void SetStraight(engine::GameObject& item);

  float ReturnYPosition() const;
  engine::Transform* ReturnStackParent() const { return StackParent.get(); }
  int32_t ReturnCurrentCollectedCount(ResourceType kind) const;
  GameObjectVariable* ReturnCollectPrefab(ResourceType kind) const;
  int32_t ReturnResourceIndex(ResourceType kind) const { return ResourceIndexOf(kind); }
  int32_t ReturnPurchaseTypeIndex(ResourceType kind) const { return ResourceIndexOf(kind); }
  int32_t ReturnTakerTypeIndex(ResourceType kind) const { return ResourceIndexOf(kind); }

 private:
  engine::Routine DelayedPurchase(ResourceType kind, engine::Vec3 targetPosition, int32_t price);
  engine::Routine DelayedGive(engine::Vec3 targetPosition, int32_t amount, ResourceType kind,
                              engine::Ref<engine::Transform> takerParent);
  // The carried object at `index` of the kind's list, or null when the counter
  // ran ahead of the carried objects.
  engine::GameObject* CarriedAt(int32_t kindIndex, int32_t index) const;
  void RemoveCarried(int32_t kindIndex, int32_t index);
  float Offset() const;
  float Depth() const;
  float MoveDuration() const;

  engine::RoutineHandle purchasing_;
  engine::RoutineHandle giving_;

  BOOST_DESCRIBE_CLASS(PlayerCollectable, (),
                       (CollectedList, ResourcePrefabs, StackParent, collectMoveDuration,
                        CollectedItemZPosition, CollectedItemsOffset, TotalCollectedCount,
                        CurrentCollectedCounts, MaxCollectableCount, currentPurchaseItem,
                        currentTaker, onCollect, StopPurchasing, StopGiving, SetPositionsRight),
                       (), ())
};
