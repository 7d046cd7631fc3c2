/*
 * Reads saved shop numbers and pulls impossible ones back into range, logging each correction; the
 * price ceiling is found by replaying the same doubling that purchases use.
 */
#include "game/economy/SavedCount.h"

#include <algorithm>
#include <cstdint>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

int32_t SavedCount::Restore(const std::string& key, int32_t max) {
  const int32_t stored = engine::PlayerPrefs::GetInt(key);
  if (stored >= 0 && stored <= max) return stored;
  // Raising a negative max to 0 keeps the clamp bounds in order, which std::clamp requires.
  const int32_t kept = std::clamp(stored, 0, std::max(max, 0));
  engine::Debug::Log(key + " holds " + std::to_string(stored) + ", outside 0.." +
                     std::to_string(max) + "; using " + std::to_string(kept));
  return kept;
}

int32_t SavedCount::Doubled(int32_t price) {
  // Compares before multiplying, so the product cannot overflow: 1073741823 still doubles, to
  // 2147483646.
  return price > INT32_MAX / 2 ? INT32_MAX : price * 2;
}

int32_t SavedCount::RestorePrice(const std::string& key, int32_t startPrice, int32_t most) {
  const int32_t stored = engine::PlayerPrefs::GetInt(key);
  if (stored <= 1) return startPrice;
  // Starts at 2 or more because doubling 0 would never grow.
  int32_t highest = std::max(startPrice, 2);
  // Start price 100 with three purchases gives 200, 400, 800, so a stored 900 comes back as 800.
  for (int32_t i = 0; i < most && highest < INT32_MAX; ++i) highest = Doubled(highest);
  if (stored <= highest) return stored;
  engine::Debug::Log(key + " holds " + std::to_string(stored) + ", outside 2.." +
                     std::to_string(highest) + "; using " + std::to_string(highest));
  return highest;
}
