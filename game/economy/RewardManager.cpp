/*
 * Turns frames into waiting money rewards and pays them out through a window. Update runs the
 * timer and raises the waiting count kept in the reward data, then AddReward records an amount and
 * makes its button. A click leads to CheckReward, which remembers the index that
 * CollectRewardButton later pays and removes. The waiting count and the two lists have to move
 * together, because the newest index is taken as the count minus one.
 */
#include "game/economy/RewardManager.h"

#include <algorithm>
#include <string>

#include "engine/assets/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RewardData.h"
#include "game/economy/IdleManager.h"
#include "game/economy/WindowManager.h"

void RewardManager::Initialize() {
  if (data && rewardData && data->loadReward) RewardButtonsLoad();
}

void RewardManager::RewardButtonsLoad() {
  if (!rewardData) return;
  // Appends without clearing the lists, so a second run would add the same waiting rewards again.
  for (int32_t i = 0; i < rewardData->randomRewardAmount; ++i) AddReward();
}

void RewardManager::Update() {
  if (!data || !rewardData || !data->gameLoaded || !data->loadReward) return;
  if (rewardData->randomRewardAmount >= rewardData->maxRewardAmount) {
    // Holding the timer at zero while full means a whole period passes after a collection before
    // the next reward.
    rewardData->rewardTime = 0.0f;
    return;
  }
  // Advances by a fixed step per call, not by elapsed time: a stop time of 1.0 takes about 100
  // frames.
  rewardData->rewardTime += 0.01f;
  if (rewardData->rewardTime >= rewardData->rewardStopTime) {
    rewardData->rewardTime -= rewardData->rewardStopTime;
    // With two waiting, the count becomes 3 and AddReward appends index 2, which is what a click
    // then asks for (3 - 1).
    rewardData->randomRewardAmount += 1;
    AddReward();
  }
}

void RewardManager::AddReward() {
  RewardItems.push_back(kRewardAmount);
  engine::GameObject* container = WindowManager::Instance()->rewardButtonsContainer.get();
  engine::GameObject* button =
      engine::Instantiate(rewardButtonPrefab, container ? &container->transform() : nullptr);
  if (!button) return;
  RewardButtons.emplace_back(button);
  if (engine::Button* click = button->GetComponentInChildren<engine::Button>(true)) {
    engine::Ref<RewardManager> self(this);
    // Every button shows the newest reward: the count is read at click time.
    click->onClick.AddListener([self] {
      RewardManager* manager = self.get();
      if (manager && manager->rewardData) {
        manager->CheckReward(manager->rewardData->randomRewardAmount - 1);
      }
    });
  }
}

void RewardManager::CheckReward(int32_t rewardNo) {
  if (rewardNo < 0 || static_cast<size_t>(rewardNo) >= RewardItems.size()) return;
  currentRewardNo = rewardNo;
  rewardText->text = "$" + std::to_string(RewardItems[static_cast<size_t>(rewardNo)]);
  rewardWindow->TurnOn();
}

void RewardManager::CollectRewardButton() {
  const auto index = static_cast<size_t>(currentRewardNo);
  if (currentRewardNo < 0 || index >= RewardItems.size() || index >= RewardButtons.size()) return;
  if (!rewardData) return;
  rewardData->randomRewardAmount -= 1;
  const int32_t amount = RewardItems[index];
  IdleManager::Instance()->IncreaseMoney(amount);
  // AddReward pushes the same amount each time, so erasing the first match leaves the same list as
  // erasing at the index.
  RewardItems.erase(std::find(RewardItems.begin(), RewardItems.end(), amount));
  engine::Destroy(RewardButtons[index].get());
  RewardButtons.erase(RewardButtons.begin() + static_cast<std::ptrdiff_t>(index));
  rewardWindow->TurnOff();
}
