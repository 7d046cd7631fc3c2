#include "game/economy/Variables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/device/WallClock.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/BoostData.h"
#include "game/core/GamePreferences.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RewardData.h"
#include "game/economy/SavedCount.h"
#include "game/economy/WelcomeManager.h"
#include "game/save/IslandSave.h"
#include "game/util/NumberFormat.h"

using engine::PlayerPrefs;

namespace {
// Boost state, saved so a boost running at quit goes on after a restart.
constexpr const char* kBoostActive = "boostActive";
constexpr const char* kBoostTime = "boostTime";

// A damaged file can hold values no run ever saved. Such a value is refused and
// the asset's value kept, with one log line naming the key.
void RefuseLine(const char* key, const std::string& stored, const std::string& kept) {
  engine::Debug::Log(std::string(key) + " holds " + stored + "; keeping " + kept);
}

// A finite value is kept in lo..hi, what the game itself can produce.
void LoadFinite(const char* key, double& field, double lo, double hi) {
  if (!PlayerPrefs::HasKey(key)) return;
  const float stored = PlayerPrefs::GetFloat(key);
  if (!std::isfinite(stored)) {
    RefuseLine(key,
               std::isnan(stored) ? "NaN"
               : stored > 0       ? "Infinity"
                                  : "-Infinity",
               NumberFormat::General7(field));
    return;
  }
  field = std::clamp(static_cast<double>(stored), lo, hi);
  if (field != stored) {
    engine::Debug::Log(std::string(key) + " holds " + NumberFormat::General7(stored) +
                       ", outside " + NumberFormat::General7(lo) + ".." +
                       NumberFormat::General7(hi) + "; using " + NumberFormat::General7(field));
  }
}

void LoadFinite(const char* key, float& field, double lo, double hi) {
  double wide = field;
  LoadFinite(key, wide, lo, hi);
  field = static_cast<float>(wide);
}

constexpr double kMostMoney = std::numeric_limits<float>::max();
// A debt can come about, never one beyond any 32-bit price.
constexpr double kMostDebt = -2147483648.0;
// No boost button multiplies the game's speed more (the island's give 2 and 3).
constexpr double kMostGameSpeed = 100.0;
}  // namespace

void Variables::Awake() {
  firstLaunch_ = PlayerPrefs::GetInt("HasPlayed") == 0;
  if (!data || !rewardData) return;
  if (!firstLaunch_) {
    GetVariables();
    return;
  }
  PlayerPrefs::SetInt("HasPlayed", 1);
  PlayerPrefs::Save();
  data->gameLoaded = true;
}

// A key that was never saved keeps the asset's value: a run killed before its
// first save must not zero the money or stop the income for good.
void Variables::GetVariables() {
  if (!data || !rewardData) return;
  if (PlayerPrefs::HasKey("worldLevel")) {
    const int32_t stored = PlayerPrefs::GetInt("worldLevel");
    if (stored >= 0)
      data->WorldLevel = stored;
    else
      RefuseLine("worldLevel", std::to_string(stored), std::to_string(data->WorldLevel));
  }
  LoadFinite("money", data->moneyAmountDouble, kMostDebt, kMostMoney);
  LoadFinite("farmValue", data->farmWorth, kMostDebt, kMostMoney);
  if (PlayerPrefs::HasKey("randomRewardCount")) {
    // Each waiting reward is a button: a huge count would build them until memory
    // runs out.
    rewardData->randomRewardAmount =
        SavedCount::Restore("randomRewardCount", std::max(rewardData->maxRewardAmount, 0));
  }
  LoadFinite("gameSpeed", data->gameSpeed, 0.0, kMostGameSpeed);
  if (boostData && PlayerPrefs::HasKey(kBoostActive)) {
    boostData->isBoostActive = PlayerPrefs::GetInt(kBoostActive) != 0;
    // A boost counts down from its length to just below 0; a longer one would
    // never end.
    boostData->boostTime = 0.0f;
    LoadFinite(kBoostTime, boostData->boostTime, -1.0,
               std::max(static_cast<double>(boostData->boostLength), 0.0));
  }
}

void Variables::SaveGame() {
  if (!data || !rewardData) return;
  PlayerPrefs::SetInt("worldLevel", data->WorldLevel);
  StoreMoney(*data, scene());
  PlayerPrefs::SetInt("randomRewardCount", rewardData->randomRewardAmount);
  PlayerPrefs::SetFloat("gameSpeed", data->gameSpeed);
  if (boostData) {
    PlayerPrefs::SetInt(kBoostActive, boostData->isBoostActive ? 1 : 0);
    PlayerPrefs::SetFloat(kBoostTime, boostData->boostTime);
  }
  if (gamePreferences && gamePreferences->Welcome) {
    PlayerPrefs::SetString(WelcomeManager::kSaveTimeKey,
                           std::to_string(engine::WallClock::NowUnixSeconds()));
  }
  PlayerPrefs::Save();
  sinceSave_ = 0.0f;
}

void Variables::StoreMoney(RD_IdleData& data, const engine::Scene& scene) {
  data.StoreMoney();
  // The live island with it: a purchase's write must not put back the island
  // of the last save.
  IslandSave::StoreLive(scene);
}

void Variables::Update() {
  if (autoSaveInterval <= 0.0f) return;
  sinceSave_ += engine::Time::unscaledDeltaTime();
  if (sinceSave_ >= autoSaveInterval) SaveGame();
}

void Variables::OnApplicationQuit() {
  SaveGame();
}

void Variables::OnApplicationPause(bool paused) {
  if (paused) SaveGame();
}

void Variables::OnApplicationFocus(bool focused) {
  if (!focused) SaveGame();
}
