/*
 * Each GoalSource keeps itself in its scene's live list from enable to disable; Live returns that
 * list.
 */
#include "game/goals/GoalSource.h"

#include "engine/scene/Scene.h"

void GoalSource::OnEnable() {
  scene().live<GoalSource>().Add(this);
}

void GoalSource::OnDisable() {
  scene().live<GoalSource>().Remove(this);
}

std::vector<GoalSource*> GoalSource::Live(const engine::Scene& scene) {
  return scene.live<GoalSource>().All();
}
