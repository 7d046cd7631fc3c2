// Walking objects: each frame every walker turns to look at its target (full
// look, pitch included) and closes a share of the distance on the ground, as the
// game's walkers do. Beside it the same math on a plain array, so the table shows
// what the components and transforms add. Goal: 10,000 walkers at most 0.3 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/math/Math.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace engine;

class Walker : public Component {
 public:
  Ref<Transform> target;
  float speed = 0.5f;
  void Update() override {
    Transform& t = transform();
    const Vec3 goal = target->position();
    t.LookAt(goal);
    const Vec3 p = t.position();
    t.SetPosition(Lerp(p, {goal.x, p.y, goal.z}, speed * Time::deltaTime()));
  }
};

// Spread over a 100 m square around the target, each at its own height.
Vec3 Start(int i) {
  return {static_cast<float>(i % 100) - 50.0f, static_cast<float>(i % 7) * 0.1f,
          static_cast<float>(i / 100) - 50.0f};
}

void BM_Walkers(benchmark::State& state) {
  Runtime runtime;
  Transform& target = runtime.scene().CreateObject("target")->transform();
  target.SetPosition({3.0f, 1.0f, 4.0f});
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject* o = runtime.scene().CreateObject("walker");
    o->transform().SetPosition(Start(i));
    o->AddComponent<Walker>()->target = &target;
  }
  runtime.Step(1.0 / 60.0);
  // The target wanders so that nobody ever arrives.
  float angle = 0.0f;
  for (auto _ : state) {
    angle += 0.01f;
    target.SetPosition({30.0f * std::cos(angle), 1.0f, 30.0f * std::sin(angle)});
    runtime.Step(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Walkers)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same math on plain data: no components, no transforms.
void BM_WalkersBareLoop(benchmark::State& state) {
  struct Plain {
    Vec3 position;
    Quat rotation;
  };
  const auto count = static_cast<int>(state.range(0));
  std::vector<Plain> walkers(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) walkers[static_cast<size_t>(i)].position = Start(i);
  const float dt = 1.0f / 60.0f;
  float angle = 0.0f;
  for (auto _ : state) {
    angle += 0.01f;
    const Vec3 goal{30.0f * std::cos(angle), 1.0f, 30.0f * std::sin(angle)};
    for (Plain& w : walkers) {
      w.rotation = LookRotation(goal - w.position);
      w.position = Lerp(w.position, {goal.x, w.position.y, goal.z}, 0.5f * dt);
    }
    benchmark::DoNotOptimize(walkers.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WalkersBareLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
