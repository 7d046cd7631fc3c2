/*
 * Holds the one PreferenceStore behind PlayerPrefs, created on first use.
 */
#include "engine/prefs/PlayerPrefs.h"

namespace engine {

PreferenceStore& PlayerPrefs::store() {
  static PreferenceStore instance;
  return instance;
}

void PlayerPrefs::Reset() {
  store() = PreferenceStore();
}

}  // namespace engine
