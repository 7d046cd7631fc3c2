#include "game/economy/WorldManager.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/CD_WorldData.h"
#include "game/economy/WindowManager.h"
#include "tests/game/GameFixture.h"

using engine::PlayerPrefs;

namespace {

class WorldManagerTest : public gametest::GameFixture {
 protected:
  void OpenWorlds() {
    if (!content) LoadContent();
    data()->moneyPerSecond = 0.0f;
    Open();
    Frames(1);
    world = Get<WorldManager>("WorldManager");
  }
  RD_IdleData* data() const { return Asset<RD_IdleData>("RD_IdleData"); }
  // Which previews and which world roots are active.
  std::array<bool, 3> Previews() const { return Active(world->Items); }
  std::array<bool, 3> Roots() const { return Active(world->worldObjects); }
  static std::array<bool, 3> Active(const std::vector<engine::Ref<engine::GameObject>>& list) {
    std::array<bool, 3> out{};
    for (size_t i = 0; i < out.size() && i < list.size(); ++i) out[i] = list[i]->activeSelf();
    return out;
  }
  std::array<bool, 3> Buttons() const {
    return {world->BackButton->interactable, world->NextButton->interactable,
            world->PurchaseButton->interactable};
  }

  WorldManager* world = nullptr;
};

TEST_F(WorldManagerTest, PagesWithinTheWorlds) {
  OpenWorlds();
  ASSERT_EQ(world->Items.size(), 3u);
  data()->moneyAmountDouble = 0.0;
  struct Step {
    int press;
    int slider;
    std::array<bool, 3> buttons;  // back, next, purchase
    const char* profit;
  };
  // Prices 0, 5000, 50000; profits 1, 2, 3.
  const Step steps[] = {
      {1, 1, {true, true, false}, "x2"},
      {1, 2, {true, false, false}, "x3"},
      {2, 2, {true, false, false}, "x3"},  // not a page step: refreshes only
      {-1, 1, {true, true, false}, "x2"},
      {-1, 0, {false, true, false}, "x1"},  // money 0 is not more than price 0
  };
  for (const Step& s : steps) {
    // Through the window's own buttons where one is bound to the step.
    if (s.press == 1) {
      Get<engine::Button>("Canvas/WorldWindow/Next")->onClick.Invoke();
    } else if (s.press == -1) {
      Get<engine::Button>("Canvas/WorldWindow/Back")->onClick.Invoke();
    } else {
      world->ButtonAction(s.press);
    }
    EXPECT_EQ(world->slider, s.slider) << s.press;
    EXPECT_EQ(Buttons(), s.buttons) << s.slider;
    EXPECT_EQ(world->profitText->text, s.profit);
    std::array<bool, 3> only{};
    only[static_cast<size_t>(s.slider)] = true;
    EXPECT_EQ(Previews(), only);
  }
  // Paging never changes the active world.
  EXPECT_EQ(Roots(), (std::array<bool, 3>{true, false, false}));
}

TEST_F(WorldManagerTest, BuysTheShownWorldOnlyAboveItsPrice) {
  LoadContent();
  Asset<CD_WorldData>("CD_WorldData")->worldPrices[2] = 5000;
  OpenWorlds();
  world->ButtonAction(1);
  world->ButtonAction(1);

  data()->moneyAmountDouble = 5000.0;
  world->ButtonChecker();
  EXPECT_FALSE(world->PurchaseButton->interactable);
  world->PurchaseButtonAction();
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 5000.0);
  EXPECT_EQ(data()->WorldLevel, 0);
  EXPECT_EQ(Roots(), (std::array<bool, 3>{true, false, false}));

  data()->moneyAmountDouble = 6000.0;
  Get<engine::Button>("Canvas/WorldWindow/Purchase")->onClick.Invoke();
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 1000.0);
  EXPECT_EQ(data()->WorldLevel, 2);
  EXPECT_EQ(Roots(), (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(world->worldParent.get(), world->worldObjects[2].get());

  // The active world can be bought again, at the full price.
  data()->moneyAmountDouble = 5001.0;
  world->PurchaseButtonAction();
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 1.0);
  EXPECT_EQ(data()->WorldLevel, 2);
}

TEST_F(WorldManagerTest, TheSavedWorldIsActiveAndShownAtStartUp) {
  struct Case {
    int saved;
    int slider;
    std::array<bool, 3> roots;
  };
  // A level outside the worlds leaves the scene's own arrangement.
  const Case cases[] = {{1, 1, {false, true, false}},
                        {2, 2, {false, false, true}},
                        {0, 0, {true, false, false}},
                        {7, 0, {true, false, false}}};
  for (const Case& c : cases) {
    Close();  // before the keys: the quit save would write them over
    PlayerPrefs::SetInt("HasPlayed", 1);
    PlayerPrefs::SetInt("worldLevel", c.saved);
    LoadContent();
    OpenWorlds();
    EXPECT_EQ(data()->WorldLevel, c.saved);
    EXPECT_EQ(world->slider, c.slider) << c.saved;
    EXPECT_EQ(Roots(), c.roots) << c.saved;
    std::array<bool, 3> only{};
    only[static_cast<size_t>(c.slider)] = true;
    EXPECT_EQ(Previews(), only) << c.saved;
    EXPECT_EQ(world->BackButton->interactable, c.slider > 0);
  }
}

TEST_F(WorldManagerTest, TheBoughtWorldSurvivesARestart) {
  OpenWorlds();
  data()->moneyAmountDouble = 6000.0;
  world->ButtonAction(1);
  world->PurchaseButtonAction();
  ASSERT_EQ(data()->WorldLevel, 1);
  Restart();
  OpenWorlds();
  EXPECT_EQ(world->slider, 1);
  EXPECT_EQ(Roots(), (std::array<bool, 3>{false, true, false}));
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 1000.0);
}

TEST_F(WorldManagerTest, APurchaseSavesTheWorldAndTheMoneyInOneWrite) {
  OpenWorlds();
  data()->moneyAmountDouble = 6000.0;
  world->ButtonAction(1);
  world->PurchaseButtonAction();
  const auto disk = OnDisk();
  EXPECT_EQ(disk["ints"]["worldLevel"], 1);
  EXPECT_EQ(disk["floats"]["money"], 1000.0);

  KillAndRestart();
  OpenWorlds();
  EXPECT_EQ(data()->WorldLevel, 1);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 1000.0);
}

// Money earned while the window is closed shows on the purchase button as soon
// as the window opens, without paging.
TEST_F(WorldManagerTest, OpeningTheWindowRefreshesThePurchaseButton) {
  OpenWorlds();
  world->ButtonAction(1);  // world 1, 5000
  EXPECT_FALSE(world->PurchaseButton->interactable);
  auto& window = *Get<engine::Window>("Canvas/WorldWindow");
  window.TurnOff();
  Frames(30);
  data()->moneyAmountDouble = 5001.0;
  EXPECT_FALSE(world->PurchaseButton->interactable);
  Get<WindowManager>("WindowManager")->OpenWorldWindow();
  EXPECT_TRUE(world->PurchaseButton->interactable);
  // Closing again and losing the money turns it back off at the next opening.
  window.TurnOff();
  Frames(30);
  data()->moneyAmountDouble = 10.0;
  Get<WindowManager>("WindowManager")->OpenWorldWindow();
  EXPECT_FALSE(world->PurchaseButton->interactable);
}

// Income that passes the price while the window stays open turns the purchase
// button on without paging, and a loss turns it off again.
TEST_F(WorldManagerTest, MoneyChangingWhileOpenRefreshesThePurchaseButton) {
  OpenWorlds();
  world->ButtonAction(1);  // world 1, 5000
  Get<WindowManager>("WindowManager")->OpenWorldWindow();
  Frames(1);
  EXPECT_FALSE(world->PurchaseButton->interactable);
  data()->moneyAmountDouble = 6014.0;
  Frames(1);
  EXPECT_TRUE(world->PurchaseButton->interactable);
  data()->moneyAmountDouble = 4999.0;
  Frames(1);
  EXPECT_FALSE(world->PurchaseButton->interactable);
}

}  // namespace
