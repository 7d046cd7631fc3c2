#pragma once
// The run settings of a test that reads the log through LogCapture (or not at
// all): nothing echoed to standard error. Sounds go to `mixer` when given;
// the preferences to `prefsFile`.

#include <filesystem>

#include "engine/runtime/RunContext.h"

namespace testsupport {

inline engine::RunSettings QuietRun(engine::AudioMixer* mixer = nullptr) {
  engine::RunSettings settings;
  settings.logEcho = false;
  settings.mixer = mixer;
  return settings;
}

inline engine::RunSettings QuietRun(const std::filesystem::path& prefsFile) {
  engine::RunSettings settings = QuietRun();
  settings.prefsFile = prefsFile;
  return settings;
}

}  // namespace testsupport
