#pragma once
// Restores a shop row's saved count (build copies, research levels) from the
// preferences store. A value outside 0..max can only come from a damaged file:
// it is kept in range and a log line names the key.

#include <cstdint>
#include <string>

class SavedCount {
 public:
  // The stored integer under `key` (0 when absent), clamped to 0..max.
  static int32_t Restore(const std::string& key, int32_t max);
};
