/*
 * Builds the values a routine can co_await and passes a suspending routine to its scheduler, which
 * does the timing. Durations and frame counts are raised to a valid minimum here, so the scheduler
 * gets no negative or NaN time from these functions.
 */
#include "engine/routines/Wait.h"

#include <algorithm>

#include "engine/routines/RoutineScheduler.h"

namespace engine {

void Wait::Suspend(RoutineState& state) const {
  state.scheduler->Suspend(state, *this);
}

namespace {
double NonNegative(float seconds) {
  // NaN fails the comparison and counts as 0 too.
  return seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}
}  // namespace

Wait WaitForSeconds(float seconds) {
  return Wait(Wait::Kind::Seconds, NonNegative(seconds));
}
Wait WaitForSecondsRealtime(float seconds) {
  return Wait(Wait::Kind::SecondsRealtime, NonNegative(seconds));
}
// Equal to WaitFrames(1): started in frame 7, it is due in frame 8.
Wait NextFrame() {
  return Wait(Wait::Kind::Frames, 1.0);
}
Wait WaitFrames(int frames) {
  return Wait(Wait::Kind::Frames, static_cast<double>(std::max(frames, 1)));
}
Wait WaitForFixedUpdate() {
  return Wait(Wait::Kind::FixedStep, 0.0);
}
Wait WaitForEndOfFrame() {
  return Wait(Wait::Kind::EndOfFrame, 0.0);
}
Wait WaitUntil(std::function<bool()> condition) {
  return Wait(Wait::Kind::Until, std::move(condition));
}
Wait WaitWhile(std::function<bool()> condition) {
  return Wait(Wait::Kind::While, std::move(condition));
}

}  // namespace engine
