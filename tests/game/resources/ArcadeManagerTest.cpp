/*
 * Calls the manager directly and checks the counters, the label texts and which labels are shown.
 * Counter 0 holds the coins and also takes gains of kinds outside the five; a sale turns the stock
 * of counter 1 into coins. Most tests need no frames, because the manager updates counters and
 * texts within the call. The camera test is the exception: it feeds mouse input and steps frames
 * so that the manager can see the tap.
 */
#include "game/resources/ArcadeManager.h"

#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/log/Debug.h"
#include "game/camera/FollowCamera.h"
#include "game/camera/SmoothCamera.h"
#include "tests/game/resources/ResourceFixture.h"

namespace {

using ArcadeManagerTest = restest::ResourceFixture;

std::string Text(ArcadeManager* m, int k) {
  return m->ResourceTexts[k]->text;
}

TEST_F(ArcadeManagerTest, GainRevealsTheKindsLabelAndRewritesEveryCounter) {
  // Set directly on the counter, not through the manager, so "4" in label 0 shows that a gain of
  // kind 2 rewrites the other kinds' texts too.
  counters[0].Value(4);
  manager->IncreaseResource(1, ResourceType::Type2);
  EXPECT_EQ(Count(ResourceType::Type2), 1);
  EXPECT_TRUE(manager->ResourceLabels[2]->activeSelf());
  EXPECT_FALSE(manager->ResourceLabels[3]->activeSelf());
  EXPECT_EQ(Text(manager, 0), "4");
  EXPECT_EQ(Text(manager, 2), "1");
  EXPECT_EQ(Text(manager, 4), "0");
}

TEST_F(ArcadeManagerTest, KindsOutsideTheFiveCountAsCoins) {
  manager->IncreaseResource(3, ResourceType::Type0);
  // 9 and -1 would be out of bounds as an index, so they have to be mapped to 0 first. The three
  // gains then add up in one counter: 3 + 2 + 1 = 6.
  manager->IncreaseResource(2, static_cast<ResourceType>(9));
  manager->IncreaseResource(1, static_cast<ResourceType>(-1));
  EXPECT_EQ(Count(ResourceType::Type0), 6);
  EXPECT_EQ(manager->ReturnResourceIndex(static_cast<ResourceType>(5)), 0);
  EXPECT_EQ(manager->ReturnResourceIndex(ResourceType::Type4), 4);
}

TEST_F(ArcadeManagerTest, SpendingNeverHidesALabelAndMayGoNegative) {
  manager->IncreaseResource(1, ResourceType::Type3);
  manager->DecreaseResource(2, ResourceType::Type3);
  EXPECT_EQ(Count(ResourceType::Type3), -1);
  EXPECT_EQ(Text(manager, 3), "-1");
  EXPECT_TRUE(manager->ResourceLabels[3]->activeSelf());
}

TEST_F(ArcadeManagerTest, MarketSellsTheWholeStockDroppingTheRemainder) {
  struct Case {
    int stock, coinsAfter;
  };
  // Three units make one coin and the division rounds down: 7 gives 2, 2 gives 0, 9 gives 3. The
  // units left over are lost, as the stock still drops to 0. Coins are cleared on each pass so the
  // cases don't add up.
  for (const Case c : {Case{7, 2}, Case{2, 0}, Case{9, 3}, Case{0, 0}}) {
    counters[0].Value(0);
    counters[1].Value(c.stock);
    manager->SellResourceButton();
    EXPECT_EQ(Count(ResourceType::Type0), c.coinsAfter) << c.stock;
    EXPECT_EQ(Count(ResourceType::Type1), 0) << c.stock;
    EXPECT_EQ(Text(manager, 0), std::to_string(c.coinsAfter));
  }
}

TEST_F(ArcadeManagerTest, MarketRefusesARateThatIsNotPositive) {
  engine::LogCapture log;
  // The sale divides by this rate, so 0 has to be turned away before either counter changes: the
  // stock stays 5.
  data.ResourceToCoinMultiply = 0;
  counters[1].Value(5);
  manager->SellResourceButton();
  EXPECT_EQ(Count(ResourceType::Type1), 5);
  EXPECT_EQ(Count(ResourceType::Type0), 0);
  EXPECT_TRUE(log.Contains("ArcadeData.ResourceToCoinMultiply must be positive, not 0"));
}

TEST_F(ArcadeManagerTest, MarketPanelFollowsTheDoor) {
  engine::GameObject* panel = scene().CreateObject("Market");
  panel->SetActive(false);
  manager->MarketPanel = panel;
  manager->OpenMarketPanel();
  EXPECT_TRUE(panel->activeSelf());
  manager->CloseMarketPanel();
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ArcadeManagerTest, FirstTapSwitchesTheCameraRigOnce) {
  engine::GameObject* rigObject = scene().CreateObject("Rig");
  auto* rig = rigObject->AddComponent<SmoothCamera>();
  FollowCamera menu, play;
  rig->cameraStates = {CameraStateInfo{&menu}, CameraStateInfo{&play}};
  rig->cameraState = &menu;
  manager->CameraController = rig;
  // Two frames without input show that the switch waits for a tap and doesn't come with time.
  Frames(2);
  EXPECT_EQ(rig->cameraState, &menu);
  engine::InputFeed::MouseDown({10.0f, 10.0f});
  Frames(1);
  EXPECT_EQ(rig->cameraState, &play);
  EXPECT_TRUE(manager->onClicked);
  engine::InputFeed::MouseUp({10.0f, 10.0f});
  Frames(1);
  // Put back by hand, because a second switch to the play state would otherwise leave no trace to
  // check.
  rig->cameraState = &menu;
  engine::InputFeed::MouseDown({10.0f, 10.0f});
  Frames(1);
  EXPECT_EQ(rig->cameraState, &menu) << "the second tap changes nothing";
  engine::InputFeed::MouseUp({10.0f, 10.0f});
}

}  // namespace
