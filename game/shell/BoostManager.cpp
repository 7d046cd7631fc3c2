/*
 * Runs the speed boost and its two labels. BoostGame sets the speed and fills the countdown,
 * Update drains it and then ends the boost, and both keep their state in the shared BoostData and
 * RD_IdleData assets.
 */
#include "game/shell/BoostManager.h"

#include "engine/ui/Text.h"
#include "game/core/BoostData.h"
#include "game/core/RD_IdleData.h"
#include "game/util/NumberFormat.h"

void BoostManager::Start() {
  if (data) SetBoostAmount(data->gameSpeed);
}

void BoostManager::BoostGame(int32_t multiply) {
  if (!data || !boostData) return;
  boostData->isBoostActive = true;
  data->gameSpeed = static_cast<float>(multiply);
  SetBoostAmount(data->gameSpeed);
  // A call during a running boost starts the countdown again at full length; time is not added up.
  boostData->boostTime = boostData->boostLength;
}

void BoostManager::Update() {
  // The countdown stands still while loadBoost is off, and the boosted speed stays.
  if (!data || !boostData || !boostData->isBoostActive || !data->loadBoost) return;
  SetBoostTimeText(boostData->boostTime);
  if (boostData->boostTime >= 0.0f) {
    boostData->boostTime -= 0.01f;
    return;
  }
  boostData->isBoostActive = false;
  // Refilled on ending, so the stored time is back at full length while no boost runs.
  boostData->boostTime = boostData->boostLength;
  data->gameSpeed = 1.0f;
  SetBoostAmount(1.0f);
}

void BoostManager::SetBoostTimeText(float value) {
  boostTimeText->text = FormatTime(value);
}

void BoostManager::SetBoostAmount(float value) {
  currentBoostAmount->text = "x" + NumberFormat::General7(value);
}

// For 75.25 the minute is taken off, leaving 15 seconds and a fraction of 0.25, shown as "15:250".
std::string BoostManager::FormatTime(float time) {
  const auto whole = static_cast<int32_t>(time);
  const int32_t minutes = whole / 60;
  const int32_t seconds = whole - 60 * minutes;
  const float fraction = (time - static_cast<float>(60 * minutes)) - static_cast<float>(seconds);
  const auto thousandths = static_cast<int32_t>(fraction * 1000.0f);
  return NumberFormat::Padded(seconds, 2) + ":" + NumberFormat::Padded(thousandths, 3);
}
