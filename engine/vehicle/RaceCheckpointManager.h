#pragma once
// A race track's checkpoint manager: the track's checkpoints report every
// collider passing through them; passes of the racer in the listed order count,
// the first listed checkpoint being the start and finish line. Crossing it
// starts the clock and lap 1; crossing it again after every other checkpoint in
// order ends the lap. The labels show "Lap n/N" and the race time.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"

namespace engine {

class GameObject;
class Text;

class RaceCheckpointManager : public Component {
 public:
  // In driving order; [0] is the start and finish line.
  std::vector<Ref<GameObject>> checkpoints;
  // The car whose passes count; its colliders and those of its children.
  Ref<GameObject> racer;
  int32_t totalLaps = 1;
  Ref<Text> lapText;
  Ref<Text> timeText;
  EventHook onRaceStarted;  // the racer crossed the start line the first time
  EventHook onLapCompleted;
  EventHook onRaceFinished;

  // Progress, shown in the state dump.
  int32_t currentLap = 0;  // 0 before the start line, then 1..totalLaps
  int32_t lapsCompleted = 0;
  int32_t nextCheckpoint = 0;  // index into checkpoints of the one that counts next
  float raceTime = 0.0f;       // seconds since the start line, stopped at the finish
  std::vector<float> lapTimes;
  bool finished = false;

  // The checkpoint-entered report: `checkpoint` is the reporting component,
  // `other` the collider that passed.
  void CheckPointEntered(Component& checkpoint, Collider& other);

  void Start() override;
  void Update() override;

  // "1:05.25" for 65.25 seconds.
  static std::string FormatTime(float seconds);

  BOOST_DESCRIBE_CLASS(RaceCheckpointManager, (),
                       (checkpoints, racer, totalLaps, lapText, timeText, onRaceStarted,
                        onLapCompleted, onRaceFinished, currentLap, lapsCompleted, nextCheckpoint,
                        raceTime, lapTimes, finished),
                       (), ())

 private:
  void ShowLabels();
  bool IsRacer(const Collider& other) const;

  float lapStart_ = 0.0f;
};

}  // namespace engine
