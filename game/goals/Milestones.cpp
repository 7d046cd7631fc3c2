/*
 * Check goes through the named milestones not yet reached, then the bought unlocks, and returns
 * what is new in that call. Holds answers for one index, in some cases by comparing a reading with
 * the one kept from the call before, so Check has to be called repeatedly for growth or a
 * collected reward to be noticed.
 */
#include "game/goals/Milestones.h"

#include <numeric>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/PlayerWeapon.h"
#include "game/core/IntVariable.h"
#include "game/economy/Build.h"
#include "game/economy/BuildModels.h"
#include "game/economy/RewardManager.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeModels.h"
#include "game/goals/GoalSource.h"
#include "game/goals/HeldLookup.h"
#include "game/resources/ArcadeData.h"
#include "game/resources/ArcadeManager.h"
#include "game/resources/Giver.h"
#include "game/resources/PlayerCollectable.h"
#include "game/resources/PurchasableItem.h"

namespace {

int Sum(const std::vector<int32_t>& v) {
  return std::accumulate(v.begin(), v.end(), 0);
}

}  // namespace

// Gives 0 when the manager, its data or the counter's slot is absent. A negative kind becomes a
// huge size_t and fails the bounds test, so it gives 0 too.
int Milestones::Counter(const engine::Scene& scene, int kind) {
  ArcadeManager* arcade = HeldOrFound(arcade_, scene);
  if (!arcade || !arcade->ArcadeData) return 0;
  const auto& c = arcade->ArcadeData->CurrentResources;
  const auto i = static_cast<size_t>(kind);
  return i < c.size() && c[i] ? c[i]->Value() : 0;
}

bool Milestones::Holds(size_t index, const engine::Scene& scene) {
  switch (index) {
    case 0: {  // wood on the counter grew
      const int wood = Counter(scene, ResourceIndexOf(ResourceType::Type1));
      // A negative previous value never counts as growth. The reading is stored on every call, so
      // 5, then 2, then 3 reports at the 3, though it is below the 5.
      const bool grew = previousWood_ >= 0 && wood > previousWood_;
      previousWood_ = wood;
      return grew;
    }
    case 1: {  // coins grew while wood was spent
      const int coins = Counter(scene, ResourceIndexOf(ResourceType::Type0));
      const bool grew = previousCoins_ >= 0 && coins > previousCoins_;
      previousCoins_ = coins;
      return grew;
    }
    case 2: {  // juice on the press's shelf or on the column
      if (auto* stack = HeldOrFound(stack_, scene);
          stack && stack->ReturnCurrentCollectedCount(ResourceType::Type4) > 0)
        return true;
      return scene.live<Giver>().Find([](const Giver& giver) {
        return giver.collectableType == ResourceType::Type4 && !giver.GiftList.empty();
      }) != nullptr;
    }
    case 3: {
      auto* weapon = HeldOrFound(weapon_, scene);
      return weapon && weapon->isUpgradedWeapon;
    }
    case 4: {
      auto* build = HeldOrFound(build_, scene);
      return build && build->rd_Build && Sum(build->rd_Build->buildAmounts) > 0;
    }
    case 5: {
      auto* upgrade = HeldOrFound(upgrade_, scene);
      return upgrade && upgrade->rd_Upgrade && Sum(upgrade->rd_Upgrade->upgradeAmounts) > 0;
    }
    case 6: {  // a waiting reward went away by being collected
      auto* rewards = HeldOrFound(rewards_, scene);
      if (!rewards) return false;
      const size_t now = rewards->RewardItems.size();
      // The first look only records the count, as there is nothing to compare it with; after that,
      // 2 waiting and then 1 gives true.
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
    // A reached one is never checked again: its previous value has no more use.
    if (reached_[i]) continue;
    if (Holds(i, scene)) {
      reached_[i] = true;
      now.push_back(kNames[i]);
    }
  }
  for (const GoalSource* source : GoalSource::Live(scene)) {
    if (source->kind != GoalKind::Unlock || source->milestone.empty()) continue;
    const auto* item = source->GetComponent<PurchasableItem>();
    if (!item || !item->isPurchased) continue;
    // Sources sharing a milestone name report it once, since only the first insert adds it. The
    // pointer is into the string kept in bought_, so it is good only while that entry stays.
    if (const auto [it, added] = bought_.insert(source->milestone); added)
      now.push_back(it->c_str());
  }
  return now;
}
