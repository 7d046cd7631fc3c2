#include "game/resources/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ReflectedTypes.h"

void RegisterResourcesTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<OnResourceCollect>("OnResourceCollect");
  registry.AddComponent<ObjectTrigger>("ObjectTrigger");
  registry.AddComponent<DoorTrigger>("DoorTrigger");
  registry.AddComponent<PlayerCollectable>("PlayerCollectable");
  registry.AddAsset<GiverPrefabs_Data>("GiverPrefabs_Data");
  registry.AddComponent<Giver>("Giver");
  registry.AddComponent<Taker>("Taker");
  registry.AddComponent<PurchasableItem>("PurchasableItem");
  registry.AddComponent<PatchUnlocker>("PatchUnlocker");
  registry.AddComponent<TreeHealth>("TreeHealth");
  registry.AddComponent<OnResourceHit>("OnResourceHit");
  registry.AddComponent<OnRegenerate>("OnRegenerate");
  registry.AddComponent<CollectableItem>("CollectableItem");
  registry.AddComponent<TreesManager>("TreesManager");
}
