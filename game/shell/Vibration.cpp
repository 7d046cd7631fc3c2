/*
 * Forwards vibration calls to the device given to SetDevice, or to the engine's default while none
 * is set. The pointer is not owned, so the device must outlive its use here.
 */
#include "game/shell/Vibration.h"

#include "engine/device/Vibrator.h"

namespace {
engine::Vibrator* gDevice = nullptr;
}

void Vibration::SetDevice(engine::Vibrator* device) { gDevice = device; }

engine::Vibrator& Vibration::device() {
  return gDevice ? *gDevice : engine::Vibrator::Default();
}

void Vibration::Vibrate() { device().Vibrate(); }
void Vibration::Vibrate(int64_t milliseconds) { device().Vibrate(milliseconds); }
void Vibration::Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
  device().Vibrate(pattern, repeat);
}
void Vibration::Cancel() { device().Cancel(); }
