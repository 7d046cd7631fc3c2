#pragma once
// The calendar time, for features that measure time away from the game. Tests
// and scenarios pin it so their results do not depend on when they run.

#include <cstdint>
#include <optional>

namespace engine {

class WallClock {
 public:
  // Seconds since 1970-01-01 00:00:00 UTC.
  static int64_t NowUnixSeconds();
  // A pinned time, or nullopt for the system clock again.
  static void Pin(std::optional<int64_t> unixSeconds);
  static std::optional<int64_t> pinned();
};

}  // namespace engine
