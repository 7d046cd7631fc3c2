#include "game/economy/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ReflectedTypes.h"

void RegisterEconomyTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<IdleManager>("IdleManager");
  registry.AddComponent<WindowManager>("WindowManager");
  registry.AddComponent<PanelController>("PanelController");
  registry.AddComponent<ShopManager>("ShopManager");
  registry.AddComponent<StatsManager>("StatsManager");
  registry.AddComponent<PrefabElements>("PrefabElements");
  registry.AddComponent<Build>("Build");
  registry.AddComponent<BuildItem>("BuildItem");
  registry.AddAsset<CD_Build>("CD_Build");
  registry.AddAsset<RD_Build>("RD_Build");
  registry.AddComponent<Upgrade>("Upgrade");
  registry.AddComponent<UpgradeItem>("UpgradeItem");
  registry.AddAsset<CD_Upgrade>("CD_Upgrade");
  registry.AddAsset<RD_Upgrade>("RD_Upgrade");
  registry.AddComponent<UpgradeButton>("UpgradeButton");
  registry.AddComponent<TurbineAction>("TurbineAction");
  registry.AddComponent<Drone>("Drone");
  registry.AddComponent<WorldManager>("WorldManager");
  registry.AddAsset<CD_WorldData>("CD_WorldData");
  registry.AddComponent<RewardManager>("RewardManager");
  registry.AddComponent<WelcomeManager>("WelcomeManager");
  registry.AddAsset<ArcadeData>("ArcadeData");
  registry.AddComponent<ArcadeManager>("ArcadeManager");
}
