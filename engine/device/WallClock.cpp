/*
 * Returns the pinned time while one is set, which does not advance by itself, and otherwise the
 * system clock in whole seconds.
 */
#include "engine/device/WallClock.h"

#include <chrono>

namespace engine {

namespace {
std::optional<int64_t> gPinned;
}

int64_t WallClock::NowUnixSeconds() {
  if (gPinned) return *gPinned;
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::Pin(std::optional<int64_t> unixSeconds) {
  gPinned = unixSeconds;
}

std::optional<int64_t> WallClock::pinned() {
  return gPinned;
}

}  // namespace engine
