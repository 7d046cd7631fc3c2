// The zombie walk's cost per frame against the same vector math over plain
// structs: the gap is what the scene, the components and the transforms add.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Zombie.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpeed = 0.01f;

// 10,000 walking zombies, far enough away that none arrives; no physics.
void BM_ZombieWalk(benchmark::State& state) {
  engine::Runtime runtime;
  engine::GameObject* car = runtime.scene().CreateObject("Car");
  car->transform().SetPosition({0.0f, 0.0f, 100000.0f});
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = runtime.scene().CreateObject("Zombie");
    o->transform().SetPosition({static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)});
    auto* z = o->AddComponent<Zombie>();
    z->speed = kSpeed;
    z->Initialize(car);
  }
  runtime.Step(kFrame);
  for (auto _ : state) runtime.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ZombieWalk)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same look-at and ground-plane lerp over an array of positions.
void BM_ZombieWalkBareLoop(benchmark::State& state) {
  struct Walker {
    engine::Vec3 position;
    engine::Quat rotation;
  };
  const auto count = static_cast<int>(state.range(0));
  std::vector<Walker> walkers;
  for (int i = 0; i < count; ++i) {
    walkers.push_back(
        {{static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)}, engine::kIdentity});
  }
  const engine::Vec3 target{0.0f, 0.0f, 100000.0f};
  for (auto _ : state) {
    for (Walker& w : walkers) {
      w.rotation = engine::LookRotation(target - w.position);
      const engine::Vec3 goal{target.x, w.position.y, target.z};
      w.position = engine::Lerp(w.position, goal, kSpeed * kFrame);
    }
    benchmark::DoNotOptimize(walkers.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ZombieWalkBareLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
