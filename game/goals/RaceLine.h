#pragma once
// Driving a lap as a steady player would: throttle on, steering for the next
// checkpoint by way of the corner before it, so the car keeps to the road. The
// corner lies between the last checkpoint and the next, pulled in toward the
// middle of the course (a track whose checkpoints sit on the middle of its
// straights).

#include "engine/physics/VehicleController.h"
#include "engine/vehicle/RaceCheckpointManager.h"

void SteerAlongTrack(const engine::RaceCheckpointManager& race, engine::VehicleController& car,
                     float throttle = 0.8f);
