// Idle income on every tenth frame behind the start-up gates, and the money
// label with its gain and loss animations.

#include <gtest/gtest.h>

#include "engine/scene/MissingReference.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RD_StatsData.h"
#include "game/economy/IdleManager.h"
#include "game/economy/WindowManager.h"
#include "tests/game/GameFixture.h"

namespace {

class IdleTest : public gametest::GameFixture {
 protected:
  RD_IdleData& data() { return *Asset<RD_IdleData>("RD_IdleData"); }
  engine::Text& money() { return *Get<engine::Text>("Canvas/TopBar/Money"); }
  engine::Text& state() { return *Get<engine::Text>("Canvas/TopBar/MoneyState"); }
};

TEST_F(IdleTest, IncomeEveryTenthFrameOnceBothGatesAreOpen) {
  Launch();  // a first run: loaded at once, income from frame 20
  const std::pair<int, double> cases[] = {{19, 0.0}, {20, 0.5}, {29, 0.5}, {30, 1.0}, {600, 29.5}};
  for (const auto& [frame, expected] : cases) {
    ToFrame(frame);
    EXPECT_EQ(data().moneyAmountDouble, expected) << "frame " << frame;
    EXPECT_EQ(data().farmWorth, expected);
  }
  EXPECT_EQ(money().text, "$29.5");
}

TEST_F(IdleTest, BeforeTheGatesTheLabelIsUntouchedAndSpeedZeroStillRewritesIt) {
  Launch();
  money().text = "untouched";
  ToFrame(19);
  EXPECT_EQ(money().text, "untouched");
  data().gameSpeed = 0.0f;
  data().moneyAmountDouble = 123456789;
  ToFrame(20);
  EXPECT_EQ(money().text, "$123456789.0");
  EXPECT_EQ(data().moneyAmountDouble, 123456789);
}

TEST_F(IdleTest, IncreaseRaisesTheRunningTotalAndDecreaseDoesNot) {
  Launch();
  IdleManager::Instance()->IncreaseMoney(100);
  IdleManager::Instance()->DecreaseMoney(300);
  EXPECT_EQ(data().moneyAmountDouble, -200);
  EXPECT_EQ(data().farmWorth, 100);
  EXPECT_EQ(money().text, "$-200.0");
}

TEST_F(IdleTest, TheIdleButtonCountsATapAndPaysFive) {
  Launch();
  data().gameSpeed = 0.0f;
  ToFrame(160);  // the splash panel takes every press until it is gone
  const engine::Vec2 centre =
      Get<engine::RectTransform>("Canvas/IdleButton")->ScreenRect().center();
  engine::InputFeed::TouchDown(0, centre);
  Frames(1);
  engine::InputFeed::TouchUp(0);
  Frames(1);
  EXPECT_EQ(data().moneyAmountDouble, 5.0);
  EXPECT_EQ(Asset<RD_StatsData>("RD_StatsData")->stats[0].value, 1);
  // The statistics row shows the new count.
  auto& rows = *Get<engine::RectTransform>("Canvas/StatsWindow/Rows");
  ASSERT_EQ(rows.transform().childCount(), 3);
  EXPECT_EQ(
      rows.transform().GetChild(0)->Find("Value")->gameObject().GetComponent<engine::Text>()->text,
      "1");
  EXPECT_EQ(state().text, "$5");
}

TEST_F(IdleTest, AGainShakesGreenAndFadesOutWithinEightTenths) {
  Launch();
  data().gameSpeed = 0.0f;
  data().moneyAmountDouble = 100.5;
  ToFrame(2);
  IdleManager::Instance()->IncreaseMoney(5);
  EXPECT_EQ(money().text, "$105.5");
  EXPECT_EQ(state().text, "$5");
  EXPECT_EQ(state().color, (engine::Color{1, 1, 1, 1}));
  Frames(30);  // 0.5 s: green, the shake over
  EXPECT_NEAR(state().color.g, 1.0f, 1e-4f);
  EXPECT_NEAR(state().color.r, 0.0f, 1e-4f);
  EXPECT_LT(engine::Angle(state().transform().rotation(), engine::kIdentity), 0.01f);
  Frames(18);  // 0.8 s in all
  EXPECT_EQ(state().color, (engine::Color{0, 0, 0, 0}));
}

TEST_F(IdleTest, ALossShowsRedAndIsGoneAfterSixTenths) {
  Launch();
  data().gameSpeed = 0.0f;
  ToFrame(2);
  IdleManager::Instance()->DecreaseMoney(200);
  EXPECT_EQ(state().text, "$200");
  Frames(18);
  EXPECT_NEAR(state().color.r, 1.0f, 1e-4f);
  EXPECT_NEAR(state().color.a, 1.0f, 1e-4f);
  Frames(18);
  EXPECT_EQ(state().color, (engine::Color{0, 0, 0, 0}));
}

TEST_F(IdleTest, TwoQuickGainsEachRestartWhiteAndUpright) {
  Launch();
  ToFrame(2);
  IdleManager::Instance()->IncreaseMoney(1);
  Frames(10);
  EXPECT_NE(state().color, (engine::Color{1, 1, 1, 1}));
  IdleManager::Instance()->IncreaseMoney(2);
  EXPECT_EQ(state().color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(state().text, "$2");
  Frames(60);  // the last fade always follows
  EXPECT_EQ(state().color, (engine::Color{0, 0, 0, 0}));
}

}  // namespace

namespace {

// The window manager is the label's one writer: an unset label ends only the
// label's part, the money still moves, and the loss is reported.
TEST_F(IdleTest, UnsetLabelsEndOnlyTheLabelWrite) {
  Launch();
  WindowManager& window = *Get<WindowManager>("WindowManager");
  window.moneyText.Reset();
  window.moneyStateText.Reset();
  engine::LogCapture log;
  ToFrame(30);
  EXPECT_EQ(data().moneyAmountDouble, 1.0);
  // As a button's hook calls them.
  engine::Guarded("a test", [] { IdleManager::Instance()->IncreaseMoney(5); });
  engine::Guarded("a test", [] { IdleManager::Instance()->DecreaseMoney(2); });
  EXPECT_EQ(data().moneyAmountDouble, 4.0);
  EXPECT_EQ(money().text, "$0.0") << "the label object keeps its old text";
  int income = 0, calls = 0;
  for (const auto& line : log.lines()) {
    income += line.rfind("MissingReference in Update of \"IdleManager\"", 0) == 0;
    calls += line.rfind("MissingReference in a test", 0) == 0;
  }
  EXPECT_EQ(income, 2) << "frames 20 and 30";
  EXPECT_EQ(calls, 2);
}

}  // namespace
