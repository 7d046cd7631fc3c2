// One simulated hour of autoplay on the built-in island from a fresh install:
// the wall time of the whole run and the peak memory the run reached.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/runner/HeadlessRunner.h"
#include "engine/runtime/RunContext.h"

namespace {

// Linux keeps the process's peak resident size; writing 5 to clear_refs starts
// it again from the current size, so benchmarks run before this one (in the
// same process) do not count. False where that is not possible.
bool ResetPeakMemory() {
  std::ofstream refs("/proc/self/clear_refs");
  return refs && (refs << "5").flush();
}

// The peak resident size in MiB since the last reset (or since the start).
double PeakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // in kB
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_AutoplayHour(benchmark::State& state) {
  const auto prefs = std::filesystem::temp_directory_path() / "driftwood-bench-autoplay.json";
  // The runner's own context nests in this one and keeps its log off standard error.
  engine::RunSettings quiet;
  quiet.logEcho = false;
  const engine::RunContext run(quiet);
  const bool reset = ResetPeakMemory();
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
  state.counters["peak_memory_MiB"] = PeakMemoryMiB();
  // 0: the peak is the whole process's, earlier benchmarks included.
  state.counters["peak_of_this_run"] = reset ? 1.0 : 0.0;
  state.counters["simulated_seconds"] = 3600.0;
  std::filesystem::remove(prefs);
}
BENCHMARK(BM_AutoplayHour)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
