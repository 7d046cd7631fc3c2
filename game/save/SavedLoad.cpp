/*
 * Saves the helper's carried count and loads it back onto the helper.
 */
#include "game/save/SavedLoad.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"

nlohmann::json SavedLoad::SaveState() const {
  const Helper* worker = helper.get();
  return {{"carried", worker ? worker->carried() : 0}};
}

void SavedLoad::RestoreState(const nlohmann::json& state) {
  Helper* worker = helper.get();
  int32_t carried = 0;
  if (!worker || !ReadCount(state, "carried", carried) || carried == 0) return;
  const int32_t loaded = worker->Load(carried);
  // Load's result is taken as the amount accepted: with 5 saved and 3 returned, the log names both
  // numbers and the worker goes on with 3.
  if (loaded < carried) {
    engine::Debug::Log("island save: " + saveId + ".carried holds " + std::to_string(carried) +
                       " but the worker carries at most " + std::to_string(loaded) + "; carrying " +
                       std::to_string(loaded));
  }
}
