// One simulated hour of autoplay on the built-in island from a fresh install:
// the wall time of the whole run and the process's peak memory after it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <sstream>

#include "app/runner/HeadlessRunner.h"
#include "engine/log/Debug.h"

namespace {

void BM_AutoplayHour(benchmark::State& state) {
  const auto prefs = std::filesystem::temp_directory_path() / "driftwood-bench-autoplay.json";
  engine::Debug::SetEcho(false);
  for (auto _ : state) {
    std::filesystem::remove(prefs);
    driftwood::HeadlessOptions o;
    o.prefsFile = prefs.string();
    o.frames = 60 * 60 * 60;
    o.autoplay = true;
    std::ostringstream out, err;
    if (driftwood::RunHeadless(o, out, err) != driftwood::kExitOk) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_memory_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["simulated_seconds"] = 3600.0;
  std::filesystem::remove(prefs);
}
BENCHMARK(BM_AutoplayHour)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
