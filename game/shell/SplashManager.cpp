/*
 * Clears the load flags in the shared data, then raises them again stage by stage as Update counts
 * frames. The splash panel runs in its own routine, and neither side waits for the other. Without
 * data there is no splash routine, no bar progress and no stage.
 */
#include "game/shell/SplashManager.h"

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CD_Panel.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/Build.h"
#include "game/economy/RewardManager.h"
#include "game/economy/Upgrade.h"

void SplashManager::Start() {
  if (!data) return;
  // gameLoaded is not touched: it belongs to the progress loader and the build shop.
  data->loadIdleManager = false;
  data->loadBuild = false;
  data->loadUpgrade = false;
  data->loadBoost = false;
  data->loadReward = false;
  StartRoutine(SplashRoutine());
}

engine::Routine SplashManager::SplashRoutine() {
  if (engine::GameObject* panel = splashPanel.get()) panel->SetActive(true);
  co_await engine::WaitForSeconds(2.5f);
  if (engine::GameObject* panel = splashPanel.get()) panel->SetActive(false);
}

void SplashManager::Update() {
  // Steps of 1 from the default 0 stay whole numbers that a float holds exactly, so the == tests
  // below match once each. Past 100 the count goes on and no stage matches again.
  gameLoadValue += 1.0f;
  if (!data) return;
  if (engine::FillBar* bar = gameLoadingBar.get()) bar->UpdateBar(gameLoadValue, 100.0f);
  // The stages count frames, whatever the frame rate; the first match acts.
  if (gameLoadValue == 100.0f) {
    // The flag goes up before Initialize, so code run by that call already finds it true.
    data->loadUpgrade = true;
    Upgrade::Instance()->Initialize();
  } else if (gameLoadValue == 80.0f) {
    data->loadBuild = true;
    Build::Instance()->Initialize();
  } else if (gameLoadValue == 60.0f) {
    data->loadBoost = true;
  } else if (gameLoadValue == 40.0f) {
    data->loadReward = true;
    RewardManager::Instance()->Initialize();
  } else if (gameLoadValue == 20.0f) {
    data->loadIdleManager = true;
  }
}

void SplashManager::SetGameNameAndGameLogo() {
  if (!panelData) return;
  splashGameName->text = panelData->gameName;
  splashGameLogo->sprite = panelData->gameLogo;
}
