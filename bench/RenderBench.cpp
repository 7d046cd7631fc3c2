// Drawing one frame of the built-in island offscreen (SDL's offscreen driver,
// EGL on the software renderer): the world with its ground shadows, smoothed
// onto the screen, the UI canvas over it, then glFinish so the frame is really
// done. At 540 x 960 and
// 1080 x 1920, and with 800 extra cubes scattered over the island to show that
// the cost stays in filling pixels, not in draw calls (shapes are instanced);
// still, and with a shape moving (its shadow drawn in a new place every frame).
// cpu_ms_per_frame counts every thread of the process: on a loaded machine it
// is the steadier figure.
// Goal: the island at 540 x 960 within 8 ms a frame on 2 cores
// (taskset -c 0,1 build/driftwood_bench --benchmark_filter=Render).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "app/frontend/GameWindow.h"
#include "app/frontend/Gl.h"
#include "app/frontend/UiRenderer.h"
#include "engine/assets/Content.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Session.h"
#include "engine/scene/GameObject.h"
#include "game/GameTypes.h"

namespace {

void BM_RenderIsland(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const auto prefs = std::filesystem::temp_directory_path() / "driftwood-render-bench-prefs.json";
  std::filesystem::remove(prefs);
  engine::RunSettings settings;
  settings.screenWidth = static_cast<int>(state.range(0));
  settings.screenHeight = static_cast<int>(state.range(1));
  settings.prefsFile = prefs;
  settings.logEcho = false;
  std::optional<engine::Session> session(std::in_place, settings, RegisterContentTypes);
  driftwood::GameWindow window;
  driftwood::GameWindow::Options o;
  o.width = static_cast<int>(state.range(0));
  o.height = static_cast<int>(state.range(1));
  o.resizable = false;
  std::string error;
  if (!window.Open(o, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::PlayerPrefs::SetInt("HasPlayed", 1);
  session->Load(DRIFTWOOD_CONTENT_DIR);
  session->Open("Island");
  engine::Runtime& runtime = session->runtime();
  for (int i = 0; i < state.range(2); ++i) {
    engine::GameObject* cube =
        engine::CreatePrimitive(runtime.scene(), engine::PrimitiveType::Cube);
    cube->transform().SetPosition(
        {static_cast<float>(i % 40) * 0.4f - 8.0f, 0.3f, static_cast<float>(i / 40) * 0.8f - 8.0f});
    cube->transform().SetLocalScale(engine::Vec3(0.3f));
  }
  // A cube that moves every frame, as the player does while walking, so that
  // its shadow moves with it.
  engine::GameObject* mover = nullptr;
  if (state.range(3)) {
    mover = engine::CreatePrimitive(runtime.scene(), engine::PrimitiveType::Cube);
    mover->transform().SetLocalScale(engine::Vec3(0.5f));
  }
  runtime.Run(200, 1.0 / 60);  // past the splash
  // The first frames compile the renderer's shaders and lay the UI out: not
  // what a frame costs.
  for (int i = 0; i < 5; ++i) window.Draw(runtime.scene());
  glFinish();
  // The CPU time of the whole process (the renderer's own threads too): on a
  // loaded machine the wall clock also counts waiting for a core.
  auto cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
  };
  const double cpuStart = cpu();
  const int uiStart = window.ui().redraws();
  float step = 0.0f;
  for (auto _ : state) {
    if (mover) mover->transform().SetPosition({2.0f + std::sin(step += 0.1f), 0.5f, 2.0f});
    window.Draw(runtime.scene());
    glFinish();
  }
  const double cpuMs = cpu() - cpuStart;
  // The share of frames that drew the UI again rather than copying its picture.
  state.counters["ui_redrawn"] = static_cast<double>(window.ui().redraws() - uiStart) /
                                 static_cast<double>(state.iterations());
  state.counters["draw_calls"] = driftwood::gl::stats().drawCalls;
  state.counters["cpu_ms_per_frame"] = cpuMs / static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  session.reset();
  std::filesystem::remove(prefs);
}
BENCHMARK(BM_RenderIsland)
    ->Args({540, 960, 0, 0})
    ->Args({540, 960, 0, 1})
    ->Args({1080, 1920, 0, 0})
    ->Args({1080, 1920, 0, 1})
    ->Args({540, 960, 800, 0})
    ->ArgNames({"w", "h", "extra_cubes", "moving"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
