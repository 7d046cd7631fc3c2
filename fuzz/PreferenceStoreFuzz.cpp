// Feeds arbitrary bytes to the preferences store as its file. A file it loads
// must save to text that loads again to the same store: load, save and load
// again agree, so nothing a player has survives a restart changed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The same text the store reads from and writes to its file; the file itself
  // (flush, rename) is the kill test's to exercise.
  engine::PreferenceStore loaded;
  std::string error;
  if (!loaded.FromJson(std::string_view(reinterpret_cast<const char*>(data), size), error)) {
    if (error.empty()) std::abort();  // a refusal always names its fault
    return 0;
  }
  const std::string saved = loaded.ToJson();
  engine::PreferenceStore again;
  if (!again.FromJson(saved, error)) std::abort();  // the store cannot read its own file
  if (again.size() != loaded.size() || again.ToJson() != saved) std::abort();
  return 0;
}
