/*
 * Supplies the state used until a Runtime sets its own, and keeps unusable values out of the
 * setters.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
Time::State gDefaultState;
}

Time::State* Time::current_ = &gDefaultState;

void Time::SetTimeScale(float scale) {
  state().timeScale = std::max(0.0f, scale);
}

void Time::SetFixedDeltaTime(float seconds) {
  // Zero, negative and NaN steps leave the former one in place.
  if (seconds > 0.0f) state().fixedDeltaTime = seconds;
}

}  // namespace engine
