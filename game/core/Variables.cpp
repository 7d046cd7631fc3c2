/*
 * Moves the player's progress between PlayerPrefs and the shared data assets. Awake restores it on
 * later runs, Update saves at intervals, and losing focus, pausing or quitting saves at once.
 * GetVariables and SaveGame must agree on keys and value types.
 */
#include "game/core/Variables.h"

#include <string>

#include "engine/device/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GamePreferences.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RewardData.h"
#include "game/economy/WelcomeManager.h"
#include "game/shell/BoostData.h"

using engine::PlayerPrefs;

namespace {
// Boost state, saved so a boost running at quit goes on after a restart.
constexpr const char* kBoostActive = "boostActive";
constexpr const char* kBoostTime = "boostTime";
}  // namespace

void Variables::Awake() {
  if (!data || !rewardData) return;
  if (PlayerPrefs::GetInt("HasPlayed") != 0) {
    GetVariables();
    return;
  }
  // Flushed at once, so a first run that is killed still counts as played; the next start then
  // goes through GetVariables, which tolerates missing keys.
  PlayerPrefs::SetInt("HasPlayed", 1);
  PlayerPrefs::Save();
  // A first run has nothing to restore, so the income gate that IdleManager tests opens here. On
  // later runs Awake leaves it alone, and Build::RowsShown opens it after placing the buildings.
  data->gameLoaded = true;
}

// A key that was never saved keeps the asset's value: a run killed before its
// first save must not zero the money or stop the income for good.
void Variables::GetVariables() {
  if (!data || !rewardData) return;
  if (PlayerPrefs::HasKey("worldLevel")) data->WorldLevel = PlayerPrefs::GetInt("worldLevel");
  if (PlayerPrefs::HasKey("money")) data->moneyAmountDouble = PlayerPrefs::GetFloat("money");
  if (PlayerPrefs::HasKey("farmValue")) data->farmWorth = PlayerPrefs::GetFloat("farmValue");
  if (PlayerPrefs::HasKey("randomRewardCount")) {
    rewardData->randomRewardAmount = PlayerPrefs::GetInt("randomRewardCount");
  }
  if (PlayerPrefs::HasKey("gameSpeed")) data->gameSpeed = PlayerPrefs::GetFloat("gameSpeed");
  // One key vouches for both values, since SaveGame writes them together.
  if (boostData && PlayerPrefs::HasKey(kBoostActive)) {
    boostData->isBoostActive = PlayerPrefs::GetInt(kBoostActive) != 0;
    boostData->boostTime = PlayerPrefs::GetFloat(kBoostTime);
  }
}

void Variables::SaveGame() {
  if (!data || !rewardData) return;
  PlayerPrefs::SetInt("worldLevel", data->WorldLevel);
  // The running total stays in the double; the float copy is what gets stored.
  data->moneyAmountFloat = static_cast<float>(data->moneyAmountDouble);
  PlayerPrefs::SetFloat("money", data->moneyAmountFloat);
  PlayerPrefs::SetFloat("farmValue", static_cast<float>(data->farmWorth));
  PlayerPrefs::SetInt("randomRewardCount", rewardData->randomRewardAmount);
  PlayerPrefs::SetFloat("gameSpeed", data->gameSpeed);
  if (boostData) {
    PlayerPrefs::SetInt(kBoostActive, boostData->isBoostActive ? 1 : 0);
    PlayerPrefs::SetFloat(kBoostTime, boostData->boostTime);
  }
  // Stored as text because a float would round present-day Unix seconds to multiples of 128.
  if (gamePreferences && gamePreferences->Welcome) {
    PlayerPrefs::SetString(WelcomeManager::kSaveTimeKey,
                           std::to_string(engine::WallClock::NowUnixSeconds()));
  }
  PlayerPrefs::Save();
  // Any completed save restarts the interval, including one made on pause or loss of focus.
  sinceSave_ = 0.0f;
}

void Variables::Update() {
  // Zero or a negative interval turns off timed saving only; the handlers below still save.
  if (autoSaveInterval <= 0.0f) return;
  sinceSave_ += engine::Time::unscaledDeltaTime();
  if (sinceSave_ >= autoSaveInterval) SaveGame();
}

void Variables::OnApplicationQuit() {
  SaveGame();
}

void Variables::OnApplicationPause(bool paused) {
  // Mobile systems may end a suspended app without a quit call, so this can be the last chance to
  // save.
  if (paused) SaveGame();
}

void Variables::OnApplicationFocus(bool focused) {
  if (!focused) SaveGame();
}
