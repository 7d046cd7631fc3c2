#pragma once
// Stops, restarts and, after a delay, changes the game's time scale.

#include <boost/describe.hpp>

#include "engine/routines/Routine.h"
#include "game/core/ReferenceManager.h"
#include "game/core/Singleton.h"

class TimeManager : public Singleton<TimeManager> {
 public:
  static constexpr const char* kObjectName = "TimeManager";

  engine::Ref<ReferenceManager> referenceManager;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void StopTime();
  void StartTime();
  // Returns at once; `timeValue` becomes the time scale `delayValue` seconds of
  // game time later. Each call runs its own routine; the last to finish wins.
  void SetTime(float delayValue, float timeValue);

 private:
  engine::Routine TimeDelay(float delayValue, float timeValue);

  BOOST_DESCRIBE_CLASS(TimeManager, (), (referenceManager, StopTime, StartTime, SetTime), (), ())
};
