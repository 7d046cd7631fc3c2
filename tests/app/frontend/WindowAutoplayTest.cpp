// The game playing itself in a real window (SDL's offscreen driver): the same
// autoplay as --autoplay walks the player with the on-screen joystick, chops,
// sells at the market and taps the idle button, while every frame is drawn.
// A picture of a frame mid-play is kept in the build folder's screenshots/.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/frontend/Frontend.h"
#include "app/frontend/GameWindow.h"
#include "engine/assets/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/IntVariable.h"
#include "game/core/RD_StatsData.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(WindowAutoplayTest, TheGamePlaysItselfInAWindow) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testsupport::TempDir dir;
  driftwood::WindowOptions o;
  o.width = 270;
  o.height = 480;
  o.run.prefsFile = (dir / "prefs.json").string();
  o.run.autoplay = true;
  driftwood::Frontend frontend(o);
  std::string error;
  ASSERT_TRUE(frontend.Start(error)) << error;
  auto& scene = frontend.runtime().scene();
  engine::GameObject* player = scene.FindWithTag("Player");
  ASSERT_TRUE(player);
  const engine::Vec3 start = player->transform().position();
  auto& assets = frontend.content().assets();
  auto* coins = assets.Get<IntVariable>("Res_Coins");
  auto* stats = assets.Get<RD_StatsData>("RD_StatsData");
  ASSERT_TRUE(coins && stats);
  const int coinsBefore = coins->Value();

  const fs::path shots = fs::path(DRIFTWOOD_BUILD_DIR) / "screenshots";
  fs::create_directories(shots);
  float farthest = 0.0f;
  for (int frame = 1; frame <= 1500; ++frame) {  // 25 s
    ASSERT_TRUE(frontend.Frame(1.0 / 60.0)) << "frame " << frame;
    farthest = std::max(farthest, glm::length(player->transform().position() - start));
    if (frame == 900) {
      EXPECT_EQ(frontend.window().SaveScreenshot((shots / "autoplay_window.png").string()), "");
    }
  }
  EXPECT_GT(farthest, 5.0f) << "the player walked";
  EXPECT_GT(coins->Value(), coinsBefore) << "wood was chopped and sold";
  EXPECT_GT(stats->stats[0].value, 0) << "the idle button was tapped";
}

}  // namespace
