// On-screen controls that belong to a place, on the island itself: the cliff
// cannon's fire button and aim line appear only while the player is on the
// cliff, and the market's sell panel leaves the idle tap button usable.

#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/CannonController.h"
#include "game/core/IntVariable.h"
#include "game/core/RD_IdleData.h"
#include "game/resources/PurchasableItem.h"
#include "tests/game/GameFixture.h"

namespace {

class ZoneControlsTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    Get<PurchasableItem>("Cliff/Platform")->OnPurchased();  // the zone opens on purchase
    ToFrame(200);  // past the splash, which takes every press
    player = Find("Player");
  }
  void Stand(engine::Vec3 at) {
    player->transform().SetPosition(at);
    Frames(3);
  }
  void Press(std::string_view button) {
    engine::InputFeed::TouchDown(0, Get<engine::RectTransform>(button)->ScreenRect().center());
    Frames(1);
  }
  void Release() {
    engine::InputFeed::TouchUp(0);
    Frames(1);
  }
  void Tap(std::string_view button) {
    Press(button);
    Release();
  }

  engine::GameObject* player = nullptr;
};

TEST_F(ZoneControlsTest, TheFireButtonAndAimLineShowOnlyOnTheCliff) {
  engine::GameObject* fire = Find("Canvas/FireButton");
  auto* line = Get<engine::LineRenderer>("Cliff/Cannon");
  auto* cannon = Get<CannonController>("Cliff/Cannon");
  EXPECT_FALSE(fire->activeSelf()) << "on the beach";
  EXPECT_FALSE(line->enabled());

  Stand({-3.0f, 0.1f, 16.0f});
  EXPECT_TRUE(fire->activeSelf()) << "on the cliff";
  EXPECT_TRUE(line->enabled());
  EXPECT_GE(line->positionCount(), 2) << "the arc is still worked out while hidden";

  Press("Canvas/FireButton");
  EXPECT_TRUE(cannon->isHolding);
  // Walking off with the finger still on the button: the button goes away, and
  // so must the firing, or the cannon would throw for ever.
  Stand({0.0f, 0.02f, -6.0f});
  EXPECT_FALSE(fire->activeSelf());
  EXPECT_FALSE(line->enabled());
  EXPECT_FALSE(cannon->isHolding);
  Release();
}

// The cliff can be walked onto before its platform is bought; the cannon is not
// there yet, so neither is its fire button.
using CliffBeforeItsPlatformTest = gametest::GameFixture;
TEST_F(CliffBeforeItsPlatformTest, TheFireButtonWaitsForThePurchase) {
  Launch();
  ToFrame(200);
  Find("Player")->transform().SetPosition({-3.0f, 0.1f, 16.0f});
  Frames(3);
  engine::GameObject* fire = Find("Canvas/FireButton");
  EXPECT_FALSE(fire->activeSelf()) << "on the cliff, the platform not bought";
  Get<PurchasableItem>("Cliff/Platform")->OnPurchased();
  Frames(3);
  EXPECT_TRUE(fire->activeSelf()) << "standing there as it is bought";
}

TEST_F(ZoneControlsTest, AtTheMarketBothTheSellPanelAndTheIdleButtonTakeTaps) {
  auto& data = *Asset<RD_IdleData>("RD_IdleData");
  auto& wood = *Asset<IntVariable>("Res_Wood");
  auto& coins = *Asset<IntVariable>("Res_Coins");
  data.gameSpeed = 0.0f;  // no idle income in between
  Stand({4.5f, 0.02f, -5.6f});
  ASSERT_TRUE(Find("Canvas/MarketPanel")->activeSelf()) << "the player is at the door";

  // Not even an edge of the idle button is under the panel.
  const auto idle = Get<engine::RectTransform>("Canvas/IdleButton")->ScreenRect();
  const auto panel = Get<engine::RectTransform>("Canvas/MarketPanel")->ScreenRect();
  EXPECT_TRUE(idle.y + idle.height <= panel.y || panel.y + panel.height <= idle.y ||
              idle.x + idle.width <= panel.x || panel.x + panel.width <= idle.x);

  // Nor is the middle of the stick's area, where a thumb lands to walk away.
  const auto sell = Get<engine::RectTransform>("Canvas/MarketPanel/Sell")->ScreenRect();
  const engine::Vec2 thumb = Get<engine::RectTransform>("Canvas/Joystick")->ScreenRect().center();
  EXPECT_FALSE(thumb.x >= sell.x && thumb.x <= sell.x + sell.width && thumb.y >= sell.y &&
               thumb.y <= sell.y + sell.height);

  const double money = data.moneyAmountDouble;
  Tap("Canvas/IdleButton");
  EXPECT_EQ(data.moneyAmountDouble, money + 5.0);

  wood.Value(6);
  const int before = coins.Value();
  Tap("Canvas/MarketPanel/Sell");
  EXPECT_EQ(wood.Value(), 0);
  EXPECT_EQ(coins.Value(), before + 2);

  // Both are big enough for a thumb: 44 points on a phone at 0.4 points a unit.
  for (const char* button : {"Canvas/IdleButton", "Canvas/MarketPanel/Sell"}) {
    EXPECT_GE(Get<engine::RectTransform>(button)->sizeDelta.y, 110.0f) << button;
  }
}

// The arrow keys walk the player everywhere; they turn the cannon only while the
// player is on the cliff, and so does a finger's drag.
TEST_F(ZoneControlsTest, TheCannonIsAimedOnlyFromTheCliff) {
  engine::Transform& cannon = Find("Cliff/Cannon")->transform();
  const auto Hold = [this](engine::Key key, int frames) {
    engine::InputFeed::KeyDown(key);
    Frames(frames);
    engine::InputFeed::KeyUp(key);
    Frames(30);  // the axis settles back to 0
  };
  const float heading = cannon.eulerAngles().y;
  const engine::Vec3 from = player->transform().position();
  Hold(engine::Key::RightArrow, 30);
  EXPECT_GT(glm::distance(player->transform().position(), from), 0.5f) << "the keys walk";
  EXPECT_FLOAT_EQ(cannon.eulerAngles().y, heading) << "off the cliff";
  engine::InputFeed::TouchDown(0, {500, 500});
  Frames(1);
  engine::InputFeed::TouchMove(0, {520, 500});
  Frames(1);
  engine::InputFeed::TouchUp(0);
  Frames(1);
  EXPECT_FLOAT_EQ(cannon.eulerAngles().y, heading) << "a drag off the cliff";

  Stand({-3.0f, 0.1f, 16.0f});
  Hold(engine::Key::RightArrow, 10);
  EXPECT_GT(cannon.eulerAngles().y, heading + 1.0f) << "on the cliff";
}

}  // namespace
