// The UI is drawn again only when something it shows changed; an unchanged
// frame is put back from its picture and looks the same as when drawn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "app/frontend/GameWindow.h"
#include "app/frontend/UiRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

std::vector<unsigned char> Pixels(const driftwood::GameWindow& window) {
  std::vector<unsigned char> pixels(static_cast<size_t>(window.width()) * window.height() * 4);
  glReadPixels(0, 0, window.width(), window.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

int LargestDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
  return most;
}

// A UI of its own in a small offscreen window.
class UiPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    driftwood::GameWindow::Options o;
    o.width = 270;
    o.height = 480;
    std::string error;
    ASSERT_TRUE(window.Open(o, error)) << error;
  }

  uitest::UiScene ui{270, 480};
  driftwood::GameWindow window;
};

TEST_F(UiPictureTest, OnlyAChangedUiIsDrawnAgain) {
  engine::GameObject* panel = ui.Place("Panel", 20, 300, 200, 120);
  auto* image = panel->AddComponent<engine::Image>();
  image->color = {1.0f, 0.5f, 0.2f, 0.9f};
  engine::GameObject* label = ui.Place("Label", 30, 320, 180, 60);
  auto* text = label->AddComponent<engine::Text>();
  text->text = "$9.5";
  auto& scene = ui.runtime.scene();

  window.Draw(scene);  // new: straight onto the screen
  const auto drawn = Pixels(window);
  const int first = window.ui().redraws();
  for (int i = 0; i < 3; ++i) window.Draw(scene);  // unchanged: into the picture once
  EXPECT_EQ(window.ui().redraws(), first + 1);
  EXPECT_LE(LargestDifference(Pixels(window), drawn), 2) << "the picture shows what was drawn";

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"label text", [&] { text->text = "$10.0"; }},
      {"image colour", [&] { image->color.g = 0.8f; }},
      {"object hidden", [&] { label->SetActive(false); }},
      {"rectangle moved",
       [&] { panel->GetComponent<engine::RectTransform>()->anchoredPosition.x += 10; }},
  };
  for (const auto& [what, change] : changes) {
    const auto before = Pixels(window);
    const int count = window.ui().redraws();
    change();
    window.Draw(scene);
    EXPECT_EQ(window.ui().redraws(), count + 1) << what;
    EXPECT_GT(LargestDifference(Pixels(window), before), 20) << what << " shows";
    window.Draw(scene);
    window.Draw(scene);
    EXPECT_EQ(window.ui().redraws(), count + 2) << what << ": then unchanged";
  }
}

// A changed counter redraws only its own tiles of the picture, and an opaque
// panel's tiles are put back without the world: either way the screen shows
// what drawing the whole UI again shows.
TEST_F(UiPictureTest, APartlyRedrawnPictureShowsTheWholeUi) {
  engine::GameObject* card = ui.Place("Card", 20, 200, 230, 200);
  card->AddComponent<engine::Image>()->color = {0.95f, 0.92f, 0.85f, 1.0f};
  engine::GameObject* counter = ui.Place("Counter", 40, 330, 120, 50);
  auto* text = counter->AddComponent<engine::Text>();
  text->text = "$9.5";
  engine::GameObject* title = ui.Place("Title", 40, 40, 190, 50);
  title->AddComponent<engine::Text>()->text = "Walk the island";
  auto& scene = ui.runtime.scene();
  for (int i = 0; i < 3; ++i) window.Draw(scene);  // drawn, then put in the picture

  for (const char* value : {"$10.0", "$10.5", "$9.5"}) {
    text->text = value;
    window.Draw(scene);  // changed: straight onto the screen, the whole UI
    const auto whole = Pixels(window);
    const int count = window.ui().redraws();
    window.Draw(scene);  // the counter's tiles into the picture
    window.Draw(scene);
    EXPECT_EQ(window.ui().redraws(), count + 1) << value;
    EXPECT_LE(LargestDifference(Pixels(window), whole), 2) << value;
  }
}

}  // namespace
