#include "engine/device/WebVibrator.h"

#include <vector>

#if defined(__EMSCRIPTEN__)
// web/library.js. `pattern` holds `count` durations in the browser's order (on,
// off, on...); the entries from `repeatFrom` on are issued again at the end of each
// round, -1 for once.
extern "C" {
void driftwood_vibrate(const double* pattern, int count, int repeatFrom);
void driftwood_vibrate_cancel();
int driftwood_has_vibrator();
}
#else
// Native builds link this class for its tests only: nothing reaches a device.
namespace {
void driftwood_vibrate(const double*, int, int) {}
void driftwood_vibrate_cancel() {}
int driftwood_has_vibrator() {
  return 0;
}
}  // namespace
#endif

namespace engine {

bool WebVibrator::hasVibrator() const {
  return driftwood_has_vibrator() != 0;
}

void WebVibrator::DoVibrate() {
  RecordingVibrator::DoVibrate();
  const double steps[] = {static_cast<double>(kDefaultMilliseconds)};
  driftwood_vibrate(steps, 1, -1);
}

void WebVibrator::DoVibrate(int64_t milliseconds) {
  RecordingVibrator::DoVibrate(milliseconds);
  const double steps[] = {static_cast<double>(milliseconds)};
  driftwood_vibrate(steps, 1, -1);
}

void WebVibrator::DoVibrate(std::span<const int64_t> pattern, int repeat) {
  RecordingVibrator::DoVibrate(pattern, repeat);
  std::vector<double> steps{0.0};
  for (int64_t d : pattern) steps.push_back(static_cast<double>(d));
  // Android's pattern opens with a pause, which becomes entry 1 here.
  driftwood_vibrate(steps.data(), static_cast<int>(steps.size()), repeat < 0 ? -1 : repeat + 1);
}

void WebVibrator::DoCancel() {
  RecordingVibrator::DoCancel();
  driftwood_vibrate_cancel();
}

}  // namespace engine
