// One physics step with many static trigger volumes and 100 moving bodies.
// Goal: under 0.5 ms per step with 1,000 triggers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

class Counter : public Component {
 public:
  int events = 0;
  void OnTriggerEnter(Collider&) override { ++events; }
  void OnTriggerStay(Collider&) override { ++events; }
  void OnTriggerExit(Collider&) override { ++events; }
};

void BM_PhysicsStep(benchmark::State& state) {
  Runtime runtime;
  Scene& scene = runtime.scene();
  const int triggers = static_cast<int>(state.range(0));
  // Triggers on a grid 4 m apart, 2 m boxes, spread over the island.
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(triggers))));
  for (int i = 0; i < triggers; ++i) {
    GameObject* o = scene.CreateObject("zone");
    o->transform().SetPosition(
        {4.0f * static_cast<float>(i % side), 0.0f, 4.0f * static_cast<float>(i / side)});
    auto* box = o->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};
    box->isTrigger = true;
    o->AddComponent<Counter>();
  }
  // 100 bodies gliding across the grid, in and out of the zones.
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 100; ++i) {
    GameObject* o = scene.CreateObject("walker");
    o->transform().SetPosition(
        {4.0f * static_cast<float>(i % 10) + 1.0f, 0.0f, 4.0f * static_cast<float>(i / 10) + 1.0f});
    auto* rb = o->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({3.0f, 0.0f, 2.0f * static_cast<float>(i % 3) - 2.0f});
    o->AddComponent<SphereCollider>()->radius = 0.4f;
    bodies.push_back(rb);
  }
  PhysicsWorld& world = PhysicsWorld::Of(scene);
  world.Step(0.02f);
  int n = 0;
  for (auto _ : state) {
    // Turn back every second so the walkers stay over the grid.
    if (++n % 50 == 0) {
      for (Rigidbody* rb : bodies) rb->SetVelocity(-rb->velocity());
    }
    world.Step(0.02f);
  }
  state.counters["triggers"] = triggers;
}
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The melee search: one sphere query among 1,000 trigger volumes.
void BM_OverlapSphere(benchmark::State& state) {
  Runtime runtime;
  for (int i = 0; i < 1000; ++i) {
    GameObject* o = runtime.scene().CreateObject("tree");
    o->transform().SetPosition(
        {2.0f * static_cast<float>(i % 32), 0, 2.0f * static_cast<float>(i / 32)});
    o->AddComponent<SphereCollider>();
  }
  Collider* out[10];
  float x = 0;
  for (auto _ : state) {
    x = x > 60 ? 0 : x + 0.37f;
    benchmark::DoNotOptimize(
        Physics::OverlapSphere({x, 0, 10}, 2.0f, LayerMask::Everything(), out));
  }
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMicrosecond);

}  // namespace
