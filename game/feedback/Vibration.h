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
  // The game's two strengths of a tap, as lengths (the vibrator takes no
  // strength): light for a full column or a sale, medium for an unlock.
  static constexpr int64_t kLightMilliseconds = 40;
  static constexpr int64_t kMediumMilliseconds = 100;
  static void VibrateLight() { Vibrate(kLightMilliseconds); }
  static void VibrateMedium() { Vibrate(kMediumMilliseconds); }
  static void Cancel();
};
