#pragma once
// Coins won on the race track. In the race (`race` set) every completed lap
// earns a prize by its time: `coinsAtPar` for a lap of `parTime` seconds, more
// for a faster one and less for a slower one, held between `minCoins` and
// `maxCoins`. The race cannot pay the island's counters itself (the island
// restores them when the player comes back), so the prize waits in the save
// under this piece's id; the island's piece of the same id (`race` empty) pays
// what waits into the coins on its first frame and saves at once.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Ref.h"
#include "game/save/IslandPiece.h"

namespace engine {
class RaceCheckpointManager;
class Text;
}  // namespace engine

class RaceWinnings : public IslandPiece {
 public:
  engine::Ref<engine::RaceCheckpointManager> race;
  float parTime = 20.0f;
  int32_t coinsAtPar = 20;
  int32_t minCoins = 5;
  int32_t maxCoins = 60;
  engine::Ref<engine::Text> prizeText;  // "+N" after a lap; hidden before the first

  int32_t pending = 0;  // won and not yet in the island's coins

  // The prize for a lap of `seconds`.
  int32_t PrizeFor(float seconds) const;
  // Wired to the race's lap-completed hook: adds the last lap's prize.
  void PayLap();

  void Start() override;
  void Update() override;
  nlohmann::json SaveState() const override;
  void RestoreState(const nlohmann::json& state) override;

  BOOST_DESCRIBE_CLASS(RaceWinnings, (IslandPiece),
                       (race, parTime, coinsAtPar, minCoins, maxCoins, prizeText, pending, PayLap),
                       (), ())
};
