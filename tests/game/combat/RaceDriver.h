#pragma once
// A driver script for the race track: throttle, steering for the next
// checkpoint by way of the corner before it, so it stays on the road.

#include <algorithm>

#include "engine/physics/VehicleController.h"
#include "engine/vehicle/RaceCheckpointManager.h"

namespace racetest {

inline void Steer(const engine::RaceCheckpointManager& race, engine::VehicleController& car,
                  float throttle = 0.8f) {
  static const engine::Vec3 corners[] = {{-18, 0, -18}, {18, 0, -18}, {18, 0, 18}, {-18, 0, 18}};
  const size_t next = static_cast<size_t>(race.nextCheckpoint);
  const engine::Transform& t = car.transform();
  const engine::Vec3 flat{t.position().x, 0, t.position().z};
  const engine::Vec3 checkpoint = race.checkpoints[next]->transform().position();
  engine::Vec3 goal{checkpoint.x, 0, checkpoint.z};
  // The corner before the checkpoint until the car is past it.
  const engine::Vec3 corner = corners[next % 4];
  if (race.currentLap > 0 && glm::distance(flat, goal) > glm::distance(corner, goal)) goal = corner;
  const engine::Vec3 to = goal - flat;
  const float side = glm::dot(glm::normalize(to), t.right());
  car.SetJoystickInput(std::clamp(side * 3.0f, -1.0f, 1.0f), throttle);
}

}  // namespace racetest
