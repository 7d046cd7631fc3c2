// Per-frame cost of running tweens; goal: 10,000 concurrent tweens under 1 ms a frame.
#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"

namespace {

// Times whole runtime steps over a fixed set of endless tweens, one per object: first tweens that
// move a transform, then tweens that reach a component's float through a getter and a setter.
class Dial : public engine::Component {
 public:
  float value = 0.0f;
};

void BM_ConcurrentTransformTweens(benchmark::State& state) {
  engine::Runtime runtime;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::Transform& t = runtime.scene().CreateObject("t")->transform();
    // Endless, so the set stays the same size for every measured frame.
    engine::tween::LocalMove(t, {1, 2, 3}, 2.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  // One step outside the timed loop keeps any first-frame work out of the figure.
  runtime.Step(1.0 / 60.0);
  for (auto _ : state) runtime.Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ConcurrentTransformTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ConcurrentGetterSetterTweens(benchmark::State& state) {
  engine::Runtime runtime;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* dial = runtime.scene().CreateObject("d")->AddComponent<Dial>();
    // Both lambdas hold a bare pointer, so the component must outlive its tween. A pass lasts 2 s,
    // 120 steps of 1/60 s.
    engine::tween::To([dial] { return dial->value; }, [dial](float v) { dial->value = v; }, 1.0f,
                      2.0f, dial->anchor())
        .SetEase(engine::Ease::InOutElastic)
        .SetLoops(-1, engine::LoopType::Restart);
  }
  runtime.Step(1.0 / 60.0);
  for (auto _ : state) runtime.Step(1.0 / 60.0);
  // Counts one item per tween per frame: 100 iterations of 10,000 tweens give 1,000,000.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ConcurrentGetterSetterTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
