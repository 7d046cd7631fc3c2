/*
 * Speeds up the neighbouring Drone's wait by adding to its timer.
 */
#include "game/economy/DroneHaste.h"

#include "engine/scene/GameObject.h"
#include "game/economy/Drone.h"

void DroneHaste::Update() {
  Drone* drone = GetComponent<Drone>();
  if (!on || !drone || drone->move || rate <= 1.0f) return;
  // Drone adds its own 0.01 as well, so rate 2 makes 0.02 a frame.
  drone->rewardTime += Drone::kWaitStep * (rate - 1.0f);
}
