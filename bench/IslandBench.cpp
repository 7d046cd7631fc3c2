// Headless frames of the built-in island: the cost of one simulated frame of
// play once start-up is over (CPU time; the steady save is off, or the figure
// would measure the disk's flush). Goal: under 50 microseconds a frame. And
// start-up: content read, the scene built and its first frame played.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Session.h"
#include "engine/scene/GameObject.h"
#include "game/GameTypes.h"
#include "game/economy/Variables.h"

namespace {

void BM_IslandFrame(benchmark::State& state) {
  const auto prefs = std::filesystem::temp_directory_path() / "driftwood-bench-prefs.json";
  std::filesystem::remove(prefs);
  {
    engine::RunSettings settings;
    settings.prefsFile = prefs;
    settings.logEcho = false;
    engine::Session session(settings, RegisterContentTypes);
    session.Load(DRIFTWOOD_CONTENT_DIR);
    if (!session.Open("Island")) {
      state.SkipWithError("no Island scene");
      return;
    }
    engine::Runtime& runtime = session.runtime();
    if (engine::GameObject* saver = runtime.scene().Find("Variables")) {
      if (auto* variables = saver->GetComponent<Variables>()) variables->autoSaveInterval = 0.0f;
    }
    runtime.Run(200, 1.0 / 60);  // past the splash and every start-up stage
    for (auto _ : state) runtime.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  std::filesystem::remove(prefs);
}
BENCHMARK(BM_IslandFrame)->Unit(benchmark::kMicrosecond);

// A first start: the preferences opened, the content read, the scene built and
// its first frame played.
void BM_StartupToFirstFrame(benchmark::State& state) {
  const auto prefs = std::filesystem::temp_directory_path() / "driftwood-bench-startup.json";
  for (auto _ : state) {
    std::filesystem::remove(prefs);
    engine::RunSettings settings;
    settings.prefsFile = prefs;
    settings.logEcho = false;
    engine::Session session(settings, RegisterContentTypes);
    session.Load(DRIFTWOOD_CONTENT_DIR);
    session.Open();
    session.runtime().Step(1.0 / 60);
  }
  std::filesystem::remove(prefs);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
