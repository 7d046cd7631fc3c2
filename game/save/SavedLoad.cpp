#include "game/save/SavedLoad.h"

#include "engine/scene/GameObject.h"

nlohmann::json SavedLoad::SaveState() const {
  const Helper* worker = helper.get();
  return {{"carried", worker ? worker->carried() : 0}};
}

void SavedLoad::RestoreState(const nlohmann::json& state) {
  Helper* worker = helper.get();
  int32_t carried = 0;
  if (worker && ReadCount(state, "carried", carried) && carried > 0) worker->Load(carried);
}
