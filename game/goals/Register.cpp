/*
 * Adds the goal components to the type registry it is given, each under its own class name.
 */
#include "game/goals/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/goals/ChainReveal.h"
#include "game/goals/GoalArrow.h"
#include "game/goals/GoalSource.h"

void RegisterGoalsTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<GoalSource>("GoalSource");
  registry.AddComponent<GoalArrow>("GoalArrow");
  registry.AddComponent<ChainReveal>("ChainReveal");
}
