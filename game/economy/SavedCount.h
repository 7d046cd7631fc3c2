#pragma once
// Restores a shop row's saved count (build copies, research levels) and price
// from the preferences store. A value the game cannot have saved can only come
// from a damaged file: it is kept in range and a log line names the key.

#include <cstdint>
#include <string>

class SavedCount {
 public:
  // The stored integer under `key` (0 when absent), clamped to 0..max.
  static int32_t Restore(const std::string& key, int32_t max);
  // The stored price under `key` of a row that can be bought `most` times; a
  // missing key (or 0 or 1, never real prices) gives `startPrice`. A price beyond
  // what `most` doublings of the start price make is brought back to that.
  static int32_t RestorePrice(const std::string& key, int32_t startPrice, int32_t most);
  // The price after one more purchase: doubled, and held at the largest 32-bit
  // price rather than wrapping round to a negative one.
  static int32_t Doubled(int32_t price);
};
