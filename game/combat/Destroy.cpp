/*
 * Starts a separate routine for each request. A later request neither cancels nor extends an
 * earlier one.
 */
#include "game/combat/Destroy.h"

#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void Destroy::DestroyObj(float delay) {
  StartRoutine(CorDestroy(delay));
}

engine::Routine Destroy::CorDestroy(float delayValue) {
  co_await engine::WaitForSeconds(delayValue);
  scene().Destroy(&gameObject());
}
