/*
 * Sets the engine's global time scale at once or from a routine that waits first; that wait does
 * not advance while the scale is 0.
 */
#include "game/shell/TimeManager.h"

#include "engine/routines/RoutineHandle.h"
#include "engine/time/Time.h"

void TimeManager::StopTime() {
  engine::Time::SetTimeScale(0.0f);
}

void TimeManager::StartTime() {
  engine::Time::SetTimeScale(1.0f);
}

void TimeManager::SetTime(float delayValue, float timeValue) {
  StartRoutine(TimeDelay(delayValue, timeValue));
}

engine::Routine TimeManager::TimeDelay(float delayValue, float timeValue) {
  co_await engine::WaitForSeconds(delayValue);
  engine::Time::SetTimeScale(timeValue);
}
