// The frame-rate label and the flip-book sprite, both driven by game time.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/FPSDisplay.h"
#include "game/shell/GIFSprite.h"

namespace {

TEST(FPSDisplayTest, ShowsFramesOverGameTimeAndZeroWithoutGameTime) {
  struct Case {
    float timeScale;
    int frames;
    double delta;
    const char* shown;
  };
  // A steady rate shows its own number, even where its frame length has no
  // exact binary form and the summed game time ends a hair past the whole second.
  const Case cases[] = {
      {1.0f, 600, 1.0 / 60, "60 FPS"},
      {1.0f, 300, 1.0 / 30, "30 FPS"},
      {1.0f, 1440, 1.0 / 144, "144 FPS"},
      {1.0f, 595, 1.0 / 59.5, "59 FPS"},  // a rate between two numbers still truncates
      {1.0f, 640, 1.0 / 64, "64 FPS"},    // 640 frames in 10 s of game time
      {0.5f, 640, 1.0 / 64, "128 FPS"},   // game time at half speed: twice the real rate
      {1.0f, 96, 1.0 / 32, "32 FPS"},
      {0.0f, 5, 1.0 / 60, "0 FPS"},  // no game time has passed yet
  };
  for (const Case& c : cases) {
    engine::Runtime runtime;
    runtime.time().timeScale = c.timeScale;
    engine::GameObject* o = runtime.scene().CreateObject("FPS");
    auto* label = o->AddComponent<engine::Text>();
    auto* fps = o->AddComponent<FPSDisplay>();
    fps->display_Text = label;
    runtime.Run(c.frames, c.delta);
    EXPECT_EQ(label->text, c.shown) << c.timeScale << " " << c.frames;
  }
}

TEST(FPSDisplayTest, AtTimeScaleZeroTheFigureKeepsGrowing) {
  engine::Runtime runtime;
  engine::GameObject* o = runtime.scene().CreateObject("FPS");
  auto* fps = o->AddComponent<FPSDisplay>();
  fps->display_Text = o->AddComponent<engine::Text>();
  runtime.Run(64, 1.0 / 64);
  EXPECT_EQ(fps->avgFrameRate, 64);
  runtime.time().timeScale = 0.0f;
  runtime.Run(64, 1.0 / 64);
  EXPECT_EQ(fps->avgFrameRate, 128);
}

class GIFSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* o = runtime.scene().CreateObject("Press");
    image = o->AddComponent<engine::Image>();
    gif = o->AddComponent<GIFSprite>();
    for (int i = 0; i < 4; ++i) {
      frames.push_back(engine::Sprite::Create("press" + std::to_string(i), 1, 1));
      gif->sprites.push_back(frames.back().get());
    }
  }
  int Shown() const {
    for (size_t i = 0; i < frames.size(); ++i) {
      if (image->sprite == frames[i].get()) return static_cast<int>(i);
    }
    return -1;
  }

  engine::Runtime runtime;
  engine::Image* image = nullptr;
  GIFSprite* gif = nullptr;
  std::vector<std::unique_ptr<engine::Sprite>> frames;
};

TEST_F(GIFSpriteTest, TheIndexFollowsGameTimeAndWraps) {
  gif->batteryState = true;
  // At 10 frames a second: 0.35 s shows sprite 3, 0.45 s wraps to sprite 0.
  const std::pair<int, int> cases[] = {{1, 0}, {7, 3}, {9, 0}, {13, 2}};
  int done = 0;
  for (const auto& [steps, sprite] : cases) {
    runtime.Run(steps - done, 0.05);
    done = steps;
    EXPECT_EQ(Shown(), sprite) << "after " << steps * 0.05 << " s";
  }
  EXPECT_EQ(gif->image.get(), image) << "found on its own object";
  // Stopped with the game: time scale 0 holds the frame.
  runtime.time().timeScale = 0.0f;
  runtime.Run(5, 0.05);
  EXPECT_EQ(Shown(), 2);
}

TEST_F(GIFSpriteTest, WithoutBatteryStateTheImageNeverChanges) {
  runtime.Run(20, 0.05);
  EXPECT_EQ(image->sprite, nullptr);
  gif->batteryState = true;
  gif->fps = -10;  // counts backwards instead of indexing before the list
  runtime.Run(1, 0.05);
  EXPECT_EQ(Shown(), 2);  // 1.05 s at -10: frame -10, wrapped to 2
}

}  // namespace
