#include "game/economy/SavedCount.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

int32_t SavedCount::Restore(const std::string& key, int32_t max) {
  const int32_t stored = engine::PlayerPrefs::GetInt(key);
  if (stored >= 0 && stored <= max) return stored;
  const int32_t kept = std::clamp(stored, 0, std::max(max, 0));
  engine::Debug::Log(key + " holds " + std::to_string(stored) + ", outside 0.." +
                     std::to_string(max) + "; using " + std::to_string(kept));
  return kept;
}
