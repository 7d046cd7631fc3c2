/*
 * Enters the resource loop's types in the engine's registry, pairing a class with the name it is
 * registered under. Components go through AddComponent and data assets through AddAsset; both
 * kinds share one list.
 */
#include "game/resources/Register.h"

#include "game/camera/CameraGlide.h"
#include "game/resources/GainPopups.h"
#include "game/resources/HarvestFeedback.h"
#include "game/resources/UnlockFeedback.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ProgressRing.h"
#include "engine/ui/Text.h"
#include "game/camera/SmoothCamera.h"
#include "game/core/BoolVariable.h"
#include "game/core/FloatVariable.h"
#include "game/core/GameObjectVariable.h"
#include "game/core/IntVariable.h"
#include "game/core/MaterialVariable.h"
#include "game/core/Vector3Variable.h"
#include "game/resources/ArcadeData.h"
#include "game/resources/ArcadeManager.h"
#include "game/resources/Backpack.h"
#include "game/resources/Boat.h"
#include "game/resources/CarriedColumnLabel.h"
#include "game/resources/CollectableItem.h"
#include "game/resources/ConverterUpgrade.h"
#include "game/resources/DoorTrigger.h"
#include "game/resources/Giver.h"
#include "game/resources/GiverPrefabs_Data.h"
#include "game/resources/Helper.h"
#include "game/resources/JuiceStand.h"
#include "game/resources/ObjectTrigger.h"
#include "game/resources/OnRegenerate.h"
#include "game/resources/OnResourceCollect.h"
#include "game/resources/OnResourceHit.h"
#include "game/resources/PatchUnlocker.h"
#include "game/resources/PlayerCollectable.h"
#include "game/resources/PriceTag.h"
#include "game/resources/PurchasableItem.h"
#include "game/resources/Taker.h"
#include "game/resources/TreeHealth.h"
#include "game/resources/TreesManager.h"
#include "game/resources/ZoneControls.h"
#include "game/resources/ZoneSpacing.h"

// The class is a template argument and the name is separate text, so the compiler does not check
// that they agree: renaming a class leaves its registered name as it was. A new type needs its
// header included above and a line here. TriggerEvents has no entry, since its pure virtual
// handlers keep it from being instantiated; only concrete classes can be listed.
void RegisterResourcesTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<OnResourceCollect>("OnResourceCollect");
  registry.AddComponent<GainPopups>("GainPopups");
  registry.AddComponent<HarvestFeedback>("HarvestFeedback");
  registry.AddComponent<UnlockFeedback>("UnlockFeedback");
  registry.AddComponent<ObjectTrigger>("ObjectTrigger");
  registry.AddComponent<DoorTrigger>("DoorTrigger");
  registry.AddComponent<PlayerCollectable>("PlayerCollectable");
  // A data asset, not a component on a scene object, hence AddAsset.
  registry.AddAsset<GiverPrefabs_Data>("GiverPrefabs_Data");
  registry.AddComponent<Giver>("Giver");
  registry.AddComponent<Taker>("Taker");
  registry.AddComponent<PurchasableItem>("PurchasableItem");
  registry.AddComponent<PatchUnlocker>("PatchUnlocker");
  registry.AddComponent<PriceTag>("PriceTag");
  registry.AddComponent<TreeHealth>("TreeHealth");
  registry.AddComponent<OnResourceHit>("OnResourceHit");
  registry.AddComponent<OnRegenerate>("OnRegenerate");
  registry.AddComponent<CollectableItem>("CollectableItem");
  // Has no Start or Update of its own; its work is done by GetPositions and SetPositions, which
  // are called explicitly.
  registry.AddComponent<TreesManager>("TreesManager");
  registry.AddComponent<CarriedColumnLabel>("CarriedColumnLabel");
  registry.AddComponent<ZoneControls>("ZoneControls");
  // The other data asset of the list; the ArcadeManager registered next is a component.
  registry.AddAsset<ArcadeData>("ArcadeData");
  registry.AddComponent<ArcadeManager>("ArcadeManager");
  registry.AddComponent<ZoneSpacing>("ZoneSpacing");
  registry.AddComponent<JuiceStand>("JuiceStand");
  registry.AddComponent<Backpack>("Backpack");
  registry.AddComponent<ConverterUpgrade>("ConverterUpgrade");
  registry.AddComponent<Helper>("Helper");
  registry.AddComponent<Boat>("Boat");
}
