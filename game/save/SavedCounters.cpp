/*
 * Saves each listed variable's value under its name and writes it back by that name at load.
 */
#include "game/save/SavedCounters.h"

#include "engine/log/Debug.h"
#include "game/core/IntVariable.h"

nlohmann::json SavedCounters::SaveState() const {
  nlohmann::json out = nlohmann::json::object();
  for (const IntVariable* v : variables)
    if (v) out[v->name()] = v->Value();
  return out;
}

void SavedCounters::RestoreState(const nlohmann::json& state) {
  for (const auto& [name, value] : state.items()) {
    IntVariable* target = nullptr;
    // The last match wins, just as the last of two equal names wins in SaveState.
    for (IntVariable* v : variables)
      if (v && v->name() == name) target = v;
    if (!target) {
      engine::Debug::Log("island save: " + saveId + " keeps no counter \"" + name +
                         "\"; its value is ignored");
      continue;
    }
    int32_t count = 0;
    if (ReadCount(state, name, count)) target->Value(count);
  }
  // Runs even when some values were refused or had no variable.
  onRestored.Invoke();
}
