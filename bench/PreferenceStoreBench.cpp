// One crash-safe save of a store of 200 keys (the size of a late game: build and
// research keys for many items): JSON encoding, write, fsync, rename.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace {

void BM_SavePreferences200Keys(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "driftwood-bench-prefs";
  std::filesystem::create_directories(dir);
  engine::PreferenceStore store;
  store.Open(dir / "preferences.json");
  for (int i = 0; i < 100; ++i) store.SetInt("build_count" + std::to_string(i), i);
  for (int i = 0; i < 50; ++i)
    store.SetFloat("researchPrice" + std::to_string(i), 1.5f * static_cast<float>(i));
  for (int i = 0; i < 50; ++i)
    store.SetString("name" + std::to_string(i), "value " + std::to_string(i));
  for (auto _ : state) {
    if (!store.Save()) state.SkipWithError("save failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SavePreferences200Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
