/*
 * Turns checkpoint passes into laps, times and events. CheckPointEntered moves nextCheckpoint
 * round the list and, at index 0, opens or closes a lap. Update adds frame time to one clock,
 * raceTime, from the first crossing until the finish, and each lap time is the difference of two
 * readings of it. ShowLabels writes the result to whichever labels are set.
 */
#include "engine/vehicle/RaceCheckpointManager.h"

#include <cmath>
#include <cstdio>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace engine {

std::string RaceCheckpointManager::FormatTime(float seconds) {
  // The negated test also turns NaN into zero, along with negative times.
  if (!(seconds > 0.0f)) seconds = 0.0f;
  // Rounding to whole hundredths before splitting lets the carry reach the minutes: 59.999 gives
  // 6000 and prints 1:00.00.
  const int hundredths = static_cast<int>(std::lround(seconds * 100.0f));
  char out[32];
  std::snprintf(out, sizeof out, "%d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60,
                hundredths % 100);
  return out;
}

void RaceCheckpointManager::Start() {
  ShowLabels();
}

void RaceCheckpointManager::Update() {
  if (currentLap > 0 && !finished) {
    raceTime += Time::deltaTime();
    ShowLabels();
  }
}

bool RaceCheckpointManager::IsRacer(const Collider& other) const {
  const GameObject* car = racer.get();
  if (!car) return false;
  if (other.transform().IsChildOf(car->transform())) return true;
  const Rigidbody* body = other.attachedRigidbody();
  return body && body->transform().IsChildOf(car->transform());
}

void RaceCheckpointManager::CheckPointEntered(Component& checkpoint, Collider& other) {
  if (finished || checkpoints.empty() || !IsRacer(other)) return;
  const auto index = static_cast<size_t>(nextCheckpoint);
  if (index >= checkpoints.size() || checkpoints[index].get() != &checkpoint.gameObject()) return;
  bool started = false;
  if (index == 0) {
    if (currentLap == 0) {
      currentLap = 1;
      raceTime = 0.0f;
      started = true;
    } else {
      // With lapStart_ at 40 and the clock at 85 this stores 45. The event below fires before
      // currentLap and nextCheckpoint move on, so its listeners still see the lap just ended.
      lapTimes.push_back(raceTime - lapStart_);
      ++lapsCompleted;
      onLapCompleted.Invoke();
      if (lapsCompleted >= totalLaps) {
        finished = true;
        ShowLabels();
        onRaceFinished.Invoke();
        return;
      }
      ++currentLap;
    }
    lapStart_ = raceTime;
  }
  // Wraps after the last entry: with 4 checkpoints, index 3 leads back to 0.
  nextCheckpoint = static_cast<int32_t>((index + 1) % checkpoints.size());
  ShowLabels();
  // Last, so a listener sees the race under way.
  if (started) onRaceStarted.Invoke();
}

void RaceCheckpointManager::ShowLabels() {
  if (Text* lap = lapText.get()) {
    const int32_t shown = currentLap < 1 ? 1 : currentLap;
    lap->text =
        finished ? "Finished!" : "Lap " + std::to_string(shown) + "/" + std::to_string(totalLaps);
  }
  if (Text* time = timeText.get()) time->text = FormatTime(raceTime);
}

}  // namespace engine
