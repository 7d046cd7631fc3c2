// The build and research rows as a player sees them: each row's picture is its
// own drawing, shown in its own colours, with the row's texts laid out clear of
// it and a buy button big enough for a thumb.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Window.h"
#include "game/economy/WindowManager.h"
#include "tests/game/GameFixture.h"

namespace {

class ShopRowsTest : public gametest::GameFixture {};

TEST_F(ShopRowsTest, EachRowShowsItsOwnPictureWithTheTextsBesideIt) {
  Launch();
  ToFrame(200);
  struct Shop {
    void (WindowManager::*open)();
    const char* window;
    const char* row;
  };
  const Shop shops[] = {
      {&WindowManager::OpenBuildWindow, "Canvas/BuildWindow", "BuildButton_"},
      {&WindowManager::OpenUpgradeWindow, "Canvas/UpgradeWindow", "UpgradeButton_"}};
  for (const Shop& shop : shops) {
    (WindowManager::Instance()->*shop.open)();
    Frames(30);  // opened, at full size
    std::set<std::string> pictures;
    for (int i = 0; i < 4; ++i) {
      const std::string row =
          std::string(shop.window) + "/Scroll/Rows/" + shop.row + std::to_string(i);
      SCOPED_TRACE(row);
      const auto* icon = Get<engine::Image>(row + "/Icon");
      ASSERT_NE(icon->sprite, nullptr);
      EXPECT_TRUE(icon->sprite->glyph().empty()) << "a drawing, not a font glyph";
      EXPECT_GE(icon->sprite->width(), 96);
      pictures.insert(icon->sprite->file().filename().string());
      EXPECT_EQ(icon->color.r + icon->color.g + icon->color.b, 3.0f) << "untinted";

      const auto picture = Get<engine::RectTransform>(row + "/Icon")->ScreenRect();
      for (const char* text : {"Title", "Desc", "Status"}) {
        const auto beside = Get<engine::RectTransform>(row + "/" + text)->ScreenRect();
        EXPECT_LE(picture.x + picture.width, beside.x) << text << " starts under the picture";
      }
      EXPECT_GE(Get<engine::RectTransform>(row + "/Buy")->sizeDelta.y, 144.0f)
          << "48 points on a 1920-tall reference";
    }
    EXPECT_EQ(pictures.size(), 4u) << "one picture per row";
    Get<engine::Window>(shop.window)->TurnOff();
    Frames(30);
  }
}

}  // namespace
