/*
 * Checks vibration requests, then passes them to the back end's DoVibrate or DoCancel. Current
 * yields the platform's back end until SetCurrent points gCurrent at another, which is not owned
 * here.
 */
#include "engine/device/Vibrator.h"

#include <string>

#include "engine/device/DesktopVibrator.h"
#include "engine/device/WebVibrator.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
#if defined(__EMSCRIPTEN__)
WebVibrator gPlatform;
#else
DesktopVibrator gPlatform;
#endif
Vibrator* gCurrent = &gPlatform;
}  // namespace

void Vibrator::Vibrate() {
  DoVibrate();
}

void Vibrator::Vibrate(int64_t milliseconds) {
  if (milliseconds < 0) {
    Debug::Log("Vibrate refused: duration " + std::to_string(milliseconds) + " ms is negative");
    return;
  }
  DoVibrate(milliseconds);
}

void Vibrator::Vibrate(std::span<const int64_t> pattern, int repeat) {
  for (int64_t d : pattern) {
    if (d < 0) {
      Debug::Log("Vibrate refused: pattern holds a negative duration " + std::to_string(d));
      return;
    }
  }
  // A pattern of 3 allows -1 to 2, an empty one just -1. The cast keeps the comparison signed;
  // against an unsigned size, -1 would turn huge and be refused.
  if (repeat < -1 || repeat >= static_cast<int>(pattern.size())) {
    Debug::Log("Vibrate refused: repeat index " + std::to_string(repeat) +
               " is not -1 or inside a pattern of " + std::to_string(pattern.size()));
    return;
  }
  DoVibrate(pattern, repeat);
}

void Vibrator::Cancel() {
  DoCancel();
}

Vibrator& Vibrator::Current() {
  return *gCurrent;
}

void Vibrator::SetCurrent(Vibrator* vibrator) {
  gCurrent = vibrator ? vibrator : &gPlatform;
}

}  // namespace engine
