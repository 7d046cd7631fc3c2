/*
 * Turns lap times into coins and holds them until the island can pay them out. With `race` set,
 * PayLap adds to `pending` and saves; without it, Update hands `pending` to the ArcadeManager and
 * saves again. The sum crosses between scenes through SaveState and RestoreState.
 */
#include "game/save/RaceWinnings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/RaceCheckpointManager.h"
#include "game/resources/ArcadeManager.h"
#include "game/save/IslandSave.h"

int32_t RaceWinnings::PrizeFor(float seconds) const {
  const int32_t low = std::max(0, minCoins);
  // Raised to at least `low`, since std::clamp needs its lower bound not to exceed its upper one.
  const int32_t high = std::max(low, maxCoins);
  // Written as a negation so that NaN is caught along with zero and negative times, before the
  // division.
  if (!(seconds > 0.0f) || !std::isfinite(seconds)) return low;
  // With the defaults, a lap of 10 s gives 20 * 20 / 10 = 40 coins; 5 s gives 80, held to 60; 100
  // s gives 4, raised to 5.
  const double prize = std::round(static_cast<double>(coinsAtPar) * parTime / seconds);
  return static_cast<int32_t>(
      std::clamp(prize, static_cast<double>(low), static_cast<double>(high)));
}

void RaceWinnings::Start() {
  if (engine::Text* label = prizeText.get()) label->gameObject().SetActive(false);
}

void RaceWinnings::PayLap() {
  const engine::RaceCheckpointManager* track = race.get();
  if (!track || track->lapTimes.empty()) return;
  const int32_t prize = PrizeFor(track->lapTimes.back());
  // Saturates: a prize never wraps the waiting sum.
  pending = pending > INT32_MAX - prize ? INT32_MAX : pending + prize;
  if (engine::Text* label = prizeText.get()) {
    label->text = "+" + std::to_string(prize);
    label->gameObject().SetActive(true);
  }
  if (IslandSave* saver = IslandSave::Live(scene())) saver->SaveNow();
}

void RaceWinnings::Update() {
  if (race.get() || pending <= 0) return;
  ArcadeManager* coins = ArcadeManager::Instance();
  if (!coins) return;
  coins->IncreaseResource(pending, ResourceType::Type0);
  // Cleared before saving, or the stored entry would still hold the prize and pay it again at the
  // next load.
  pending = 0;
  if (IslandSave* saver = IslandSave::Live(scene())) saver->SaveNow();
}

nlohmann::json RaceWinnings::SaveState() const {
  return {{"pending", pending}};
}

void RaceWinnings::RestoreState(const nlohmann::json& state) {
  ReadCount(state, "pending", pending);
}
