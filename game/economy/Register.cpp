/*
 * Enters the economy's managers, shop rows, drones and data assets in the type registry under text
 * names. Managers and scene parts are registered as components, while the CD_ and RD_ classes are
 * registered as assets. Some assets these components point to, such as RD_IdleData and
 * RD_StatsData, are registered by RegisterCoreTypes, so the economy depends on both functions
 * having run.
 */
#include "game/economy/Register.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "game/core/BoostData.h"
#include "game/core/CD_Panel.h"
#include "game/core/GameMechanic.h"
#include "game/core/GamePreferences.h"
#include "game/core/IntVariable.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RD_StatsData.h"
#include "game/core/ReferenceManager.h"
#include "game/core/RewardData.h"
#include "game/economy/Build.h"
#include "game/economy/BuildItem.h"
#include "game/economy/BuildModels.h"
#include "game/economy/CD_WorldData.h"
#include "game/economy/Drone.h"
#include "game/economy/DroneHaste.h"
#include "game/economy/IdleManager.h"
#include "game/economy/PanelController.h"
#include "game/economy/PrefabElements.h"
#include "game/economy/RewardManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StatsManager.h"
#include "game/economy/TurbineAction.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeButton.h"
#include "game/economy/UpgradeItem.h"
#include "game/economy/UpgradeModels.h"
#include "game/economy/Variables.h"
#include "game/economy/WelcomeManager.h"
#include "game/economy/WindowManager.h"
#include "game/economy/WorldLabel.h"
#include "game/economy/WorldManager.h"

void RegisterEconomyTypes(engine::TypeRegistry& registry) {
  // This name identifies the type, whereas kObjectName names the scene object Singleton creates.
  // They are separate strings, so changing one does not change the other.
  registry.AddComponent<IdleManager>("IdleManager");
  registry.AddComponent<WindowManager>("WindowManager");
  registry.AddComponent<PanelController>("PanelController");
  registry.AddComponent<ShopManager>("ShopManager");
  registry.AddComponent<StatsManager>("StatsManager");
  registry.AddComponent<PrefabElements>("PrefabElements");
  registry.AddComponent<Build>("Build");
  registry.AddComponent<BuildItem>("BuildItem");
  // The shop's two assets are separate types: CD_Build holds the items and row template, RD_Build
  // the counts and prices that purchases change.
  registry.AddAsset<CD_Build>("CD_Build");
  registry.AddAsset<RD_Build>("RD_Build");
  registry.AddComponent<Upgrade>("Upgrade");
  registry.AddComponent<UpgradeItem>("UpgradeItem");
  registry.AddAsset<CD_Upgrade>("CD_Upgrade");
  registry.AddAsset<RD_Upgrade>("RD_Upgrade");
  registry.AddComponent<UpgradeButton>("UpgradeButton");
  registry.AddComponent<TurbineAction>("TurbineAction");
  registry.AddComponent<Drone>("Drone");
  // DroneHaste looks up a Drone on its own object and does nothing without one; its executionOrder
  // asks for it to run first.
  registry.AddComponent<DroneHaste>("DroneHaste");
  registry.AddComponent<WorldManager>("WorldManager");
  registry.AddComponent<WorldLabel>("WorldLabel");
  registry.AddAsset<CD_WorldData>("CD_WorldData");
  registry.AddComponent<RewardManager>("RewardManager");
  registry.AddComponent<WelcomeManager>("WelcomeManager");
  registry.AddComponent<Variables>("Variables");
}
