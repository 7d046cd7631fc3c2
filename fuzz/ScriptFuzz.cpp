// Feeds arbitrary bytes to the scenario script reader. Anything but a script or
// a ScriptError (which the runner reports with status 2) is a fault.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/runner/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const auto script =
        driftwood::Script::ParseText(std::string(reinterpret_cast<const char*>(data), size));
    // Frames come out in order, each action at frame 1 or later.
    int last = 1;
    for (const auto& timed : script.actions()) {
      if (timed.frame < last) __builtin_trap();
      last = timed.frame;
    }
  } catch (const driftwood::ScriptError&) {
  }
  return 0;
}
