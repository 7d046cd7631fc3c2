#pragma once
// The shared run-time record of the idle economy: money, income, start-up flags,
// world level and research levels.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Asset.h"

class RD_IdleData : public engine::DataAsset {
 public:
  float gameSpeed = 0.0f;
  bool gameLoaded = false;
  bool loadIdleManager = false;
  bool loadBuild = false;
  bool loadUpgrade = false;
  bool loadBoost = false;
  bool loadReward = false;
  float moneyPerSecond = 0.5f;
  double moneyAmountDouble = 0.0;
  double farmWorth = 0.0;
  float moneyAmountFloat = 0.0f;
  int32_t WorldLevel = 0;
  int32_t Upgrade1 = 1;
  int32_t Upgrade2 = 1;
  int32_t Upgrade3 = 1;
  int32_t Upgrade4 = 1;

  // Puts the money and the farm worth into the preferences store (not yet on
  // disk), so a purchase can write them in the same file write as what it cost.
  void StoreMoney() {
    moneyAmountFloat = static_cast<float>(moneyAmountDouble);
    engine::PlayerPrefs::SetFloat("money", moneyAmountFloat);
    engine::PlayerPrefs::SetFloat("farmValue", static_cast<float>(farmWorth));
  }

  BOOST_DESCRIBE_CLASS(RD_IdleData, (),
                       (gameSpeed, gameLoaded, loadIdleManager, loadBuild, loadUpgrade, loadBoost,
                        loadReward, moneyPerSecond, moneyAmountDouble, farmWorth, moneyAmountFloat,
                        WorldLevel, Upgrade1, Upgrade2, Upgrade3, Upgrade4),
                       (), ())
};
