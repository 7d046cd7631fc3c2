#pragma once
// The tests' driver for the race track: the lap autoplay drives.

#include "game/goals/RaceLine.h"

namespace racetest {

inline void Steer(const engine::RaceCheckpointManager& race, engine::VehicleController& car,
                  float throttle = 0.8f) {
  SteerAlongTrack(race, car, throttle);
}

}  // namespace racetest
