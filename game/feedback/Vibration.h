#pragma once
// The phone's vibrator, through the device's current vibration back end
// (engine::Vibrator::Current()). Callers test the Vibration flag before calling.

#include <cstdint>
#include <vector>

class Vibration {
 public:
  static void Vibrate();
  static void Vibrate(int64_t milliseconds);
  // Alternating off and on durations; `repeat` is the index to repeat from, -1 for none.
  static void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat);
  static bool HasVibrator() { return true; }
  static void Cancel();
};
