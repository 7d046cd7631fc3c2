/*
 * Forwards each request to whichever vibrator Current() returns at the time of the call and keeps
 * no state of its own.
 */
#include "game/feedback/Vibration.h"

#include "engine/device/Vibrator.h"

void Vibration::Vibrate() {
  engine::Vibrator::Current().Vibrate();
}
void Vibration::Vibrate(int64_t milliseconds) {
  engine::Vibrator::Current().Vibrate(milliseconds);
}
void Vibration::Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
  engine::Vibrator::Current().Vibrate(pattern, repeat);
}
void Vibration::Cancel() {
  engine::Vibrator::Current().Cancel();
}
