// Per-frame cost of waiting routines; goal: 10,000 waiting routines under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Wait.h"
#include "engine/runtime/Runtime.h"

namespace {

class Host : public engine::Component {};

engine::Routine Forever(engine::Wait wait, int* steps) {
  for (;;) {
    co_await wait;
    ++*steps;
  }
}

void Run(benchmark::State& state, engine::Wait wait) {
  engine::Runtime runtime;
  int steps = 0;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i)
    runtime.scene().CreateObject("r")->AddComponent<Host>()->StartRoutine(Forever(wait, &steps));
  runtime.Step(1.0 / 60.0);
  for (auto _ : state) runtime.Step(1.0 / 60.0);
  benchmark::DoNotOptimize(steps);
  state.SetItemsProcessed(state.iterations() * count);
}

// Every routine is still waiting: the frame only checks them.
void BM_WaitingRoutines(benchmark::State& state) {
  Run(state, engine::WaitForSeconds(1e6f));
}
BENCHMARK(BM_WaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every routine resumes and waits again each frame.
void BM_RoutinesResumedEachFrame(benchmark::State& state) {
  Run(state, engine::NextFrame());
}
BENCHMARK(BM_RoutinesResumedEachFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
