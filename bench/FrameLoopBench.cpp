// The frame loop's per-component cost.
#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"

namespace {

class Ticker : public engine::Component {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

class Idle : public engine::Component {};

// 1,000 and 10,000 components with an Update; goal: under 10 ns per updated component per frame.
void BM_FrameWithUpdatedComponents(benchmark::State& state) {
  engine::Runtime runtime;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) runtime.scene().CreateObject("t")->AddComponent<Ticker>();
  runtime.Step(1.0 / 60.0);
  for (auto _ : state) runtime.Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["ns_per_component"] = benchmark::Counter(
      static_cast<double>(state.iterations() * count),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_FrameWithUpdatedComponents)->Arg(1000)->Arg(10000);

// 10,000 components without an Update: the frame should cost the same as an empty scene.
void BM_FrameWithIdleComponents(benchmark::State& state) {
  engine::Runtime runtime;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) runtime.scene().CreateObject("i")->AddComponent<Idle>();
  runtime.Step(1.0 / 60.0);
  for (auto _ : state) runtime.Step(1.0 / 60.0);
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(0)->Arg(10000);

}  // namespace
