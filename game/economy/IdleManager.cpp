#include "game/economy/IdleManager.h"

#include "engine/time/Time.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RD_StatsData.h"
#include "game/economy/StatsManager.h"
#include "game/economy/WindowManager.h"

// Data assets are plain pointers: an unset one ends the operation here, as a
// missing Ref does by itself.

void IdleManager::Update() {
  if (!data || !data->gameLoaded || !data->loadIdleManager) return;
  if (engine::Time::frameCount() % 10 != 0) return;
  // The step is a 32-bit product, widened only when it is added.
  const float step = data->moneyPerSecond * data->gameSpeed;
  data->farmWorth += step;
  data->moneyAmountDouble += step;
  WindowManager::Instance()->RefreshMoneyText();
}

void IdleManager::IncreaseMoney(int32_t amount) {
  if (!data) return;
  data->farmWorth += amount;
  data->moneyAmountDouble += amount;
  WindowManager::Instance()->IncreaseMoney(amount);
}

void IdleManager::DecreaseMoney(int32_t amount) {
  if (!data) return;
  data->moneyAmountDouble -= amount;
  WindowManager::Instance()->DecreaseMoney(amount);
}

void IdleManager::IdleAction() {
  if (!statsData || statsData->stats.empty()) return;
  statsData->stats[0].value += 1;
  StatsManager::Instance()->LoadSpesificStat(0);
  IncreaseMoney(5);
}
