#include "game/goals/GoalSource.h"

#include "engine/scene/Scene.h"

void GoalSource::OnEnable() {
  live_.Add(this);
}

void GoalSource::OnDisable() {
  live_.Remove(this);
}

std::vector<GoalSource*> GoalSource::Live(const engine::Scene& scene) {
  return live_.Of(scene);
}
