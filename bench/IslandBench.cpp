// Headless frames of the built-in island: the cost of one simulated frame of
// play once start-up is over. Goal: under 50 microseconds a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/EngineTypes.h"
#include "engine/assets/Content.h"
#include "engine/runtime/RunContext.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"

namespace {

void BM_IslandFrame(benchmark::State& state) {
  const auto prefs = std::filesystem::temp_directory_path() / "driftwood-bench-prefs.json";
  std::filesystem::remove(prefs);
  {
    engine::RunSettings settings;
    settings.prefsFile = prefs;
    settings.logEcho = false;
    engine::RunContext run(settings);
    engine::TypeRegistry registry;
    engine::RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    engine::Runtime runtime;
    engine::Content content(DRIFTWOOD_CONTENT_DIR, registry);
    content.OpenScene(runtime, "Island");
    runtime.Run(200, 1.0 / 60);  // past the splash and every start-up stage
    for (auto _ : state) runtime.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  std::filesystem::remove(prefs);
}
BENCHMARK(BM_IslandFrame);

}  // namespace
