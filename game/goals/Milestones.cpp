#include "game/goals/Milestones.h"

#include <numeric>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/IntVariable.h"
#include "game/economy/ArcadeData.h"
#include "game/economy/ArcadeManager.h"
#include "game/economy/Build.h"
#include "game/economy/BuildModels.h"
#include "game/economy/RewardManager.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeModels.h"
#include "game/player/PlayerWeapon.h"
#include "game/resources/Giver.h"
#include "game/resources/PlayerCollectable.h"
#include "game/resources/PurchasableItem.h"

namespace {

int Counter(const engine::Scene& scene, ResourceType kind) {
  auto* arcade = scene.FindObjectOfType<ArcadeManager>();
  if (!arcade || !arcade->ArcadeData) return 0;
  const auto& c = arcade->ArcadeData->CurrentResources;
  const auto i = static_cast<size_t>(ResourceIndexOf(kind));
  return i < c.size() && c[i] ? c[i]->Value() : 0;
}

bool Bought(const engine::Scene& scene, const char* path) {
  engine::GameObject* object = scene.Find(path);
  auto* item = object ? object->GetComponent<PurchasableItem>() : nullptr;
  return item && item->isPurchased;
}

int Sum(const std::vector<int32_t>& v) {
  return std::accumulate(v.begin(), v.end(), 0);
}

}  // namespace

bool Milestones::Holds(size_t index, const engine::Scene& scene) {
  switch (index) {
    case 0: {  // wood on the counter grew
      const int wood = Counter(scene, ResourceType::Type1);
      const bool grew = previousWood_ >= 0 && wood > previousWood_;
      previousWood_ = wood;
      return grew;
    }
    case 1: {  // coins grew while wood was spent
      const int coins = Counter(scene, ResourceType::Type0);
      const bool grew = previousCoins_ >= 0 && coins > previousCoins_;
      previousCoins_ = coins;
      return grew;
    }
    case 2:
      return Bought(scene, "Farm/Patch");
    case 3:
      return Bought(scene, "Press/Ground");
    case 4: {  // juice on the press's shelf or on the column
      if (auto* stack = scene.FindObjectOfType<PlayerCollectable>();
          stack && stack->ReturnCurrentCollectedCount(ResourceType::Type4) > 0)
        return true;
      for (Giver* giver : scene.FindObjectsOfType<Giver>())
        if (giver->collectableType == ResourceType::Type4 && !giver->GiftList.empty()) return true;
      return false;
    }
    case 5:
      return Bought(scene, "Arena/Gate");
    case 6: {
      auto* weapon = scene.FindObjectOfType<PlayerWeapon>();
      return weapon && weapon->isUpgradedWeapon;
    }
    case 7: {
      auto* build = scene.FindObjectOfType<Build>();
      return build && build->rd_Build && Sum(build->rd_Build->buildAmounts) > 0;
    }
    case 8: {
      auto* upgrade = scene.FindObjectOfType<Upgrade>();
      return upgrade && upgrade->rd_Upgrade && Sum(upgrade->rd_Upgrade->upgradeAmounts) > 0;
    }
    case 9: {  // a waiting reward went away by being collected
      auto* rewards = scene.FindObjectOfType<RewardManager>();
      if (!rewards) return false;
      const size_t now = rewards->RewardItems.size();
      const bool collected = rewardsSeen_ && now < previousRewards_;
      previousRewards_ = now;
      rewardsSeen_ = true;
      return collected;
    }
  }
  return false;
}

std::vector<const char*> Milestones::Check(const engine::Scene& scene) {
  std::vector<const char*> now;
  for (size_t i = 0; i < kNames.size(); ++i) {
    const bool holds = Holds(i, scene);  // every check runs, to keep its previous value
    if (!reached_[i] && holds) {
      reached_[i] = true;
      now.push_back(kNames[i]);
    }
  }
  return now;
}
