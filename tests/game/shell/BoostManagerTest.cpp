// The income boost's frame-counted countdown and its labels, and the time scale.

#include "game/shell/BoostManager.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "game/core/BoostData.h"
#include "game/core/RD_IdleData.h"
#include "game/shell/TimeManager.h"
#include "tests/game/GameFixture.h"

namespace {

// The text holds whole seconds within the minute, then thousandths, so 75.5 becomes 15:500 and a
// full 90 reads 30:000. Just below zero the seconds are 00 and the sign stays with the
// thousandths: -0.00999999 is cut towards zero to -9 and shown as -009, the sign added to the
// three digits.
TEST(BoostFormatTest, SecondsAndThousandthsWithMinutesDroppingOut) {
  const std::pair<float, const char*> cases[] = {
      {30.0f, "30:000"}, {12.5f, "12:500"}, {75.5f, "15:500"},
      {90.0f, "30:000"}, {0.0f, "00:000"},  {-0.00999999f, "00:-009"},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(BoostManager::FormatTime(time), text) << time;
}

// A boost manager on its own, with the stage flag already raised.
class BoostTest : public ::testing::Test {
 protected:
  // The data and labels are all wired up before a test's first Step, which is when Start writes
  // the speed label.
  void SetUp() override {
    data.gameSpeed = 1.0f;
    data.loadBoost = true;
    boostData.boostLength = 30.0f;
    engine::Scene& scene = runtime.scene();
    manager = scene.CreateObject("Boost")->AddComponent<BoostManager>();
    manager->data = &data;
    manager->boostData = &boostData;
    manager->boostTimeText = scene.CreateObject("Time")->AddComponent<engine::Text>();
    manager->currentBoostAmount = scene.CreateObject("Amount")->AddComponent<engine::Text>();
  }
  // Frames until the boost has ended, counting the frame that ends it.
  int FramesUntilTheEnd() {
    int frames = 0;
    // The frame limit keeps a boost that never ends from hanging the test; the frame count then
    // fails the comparison.
    while (boostData.isBoostActive && frames < 100000) {
      runtime.Step(1.0 / 60);
      ++frames;
    }
    return frames;
  }
  const std::string& timeText() { return manager->boostTimeText->text; }
  const std::string& amountText() { return manager->currentBoostAmount->text; }

  engine::Runtime runtime;
  RD_IdleData data;
  BoostData boostData;
  // Created in the runtime's scene, so it can be used only while the runtime lives.
  BoostManager* manager = nullptr;
};

TEST_F(BoostTest, ABoostOfThreeCountsThreeThousandStepsAndEndsOnTheNext) {
  runtime.Step(1.0 / 60);  // Start shows the speed
  EXPECT_EQ(amountText(), "x1");
  manager->BoostGame(3);
  EXPECT_EQ(amountText(), "x3");
  EXPECT_EQ(data.gameSpeed, 3.0f);
  runtime.Step(1.0 / 60);
  EXPECT_EQ(timeText(), "30:000");  // the value before the frame's step
  const int rest = FramesUntilTheEnd();
  // One frame was already spent on the label check above, so it is added back to the rest.
  EXPECT_EQ(rest + 1, 3001);
  EXPECT_EQ(amountText(), "x1");
  EXPECT_EQ(data.gameSpeed, 1.0f);
  // The end puts the countdown back to the full length instead of leaving it near zero.
  EXPECT_EQ(boostData.boostTime, 30.0f);
}

// Each frame shows the time and then takes a hundredth off it. A hundred steps use up the length
// of 1, frame 101 takes it to about -0.01, and frame 102 shows that value as -009 and ends the
// boost.
TEST_F(BoostTest, ALengthOfOneEndsOnTheHundredAndSecondFrame) {
  boostData.boostLength = 1.0f;
  manager->BoostGame(2);
  EXPECT_EQ(FramesUntilTheEnd(), 102);
  EXPECT_EQ(timeText(), "00:-009");
}

TEST_F(BoostTest, BoostingAgainReplacesTheMultiplierAndRestartsTheCountdown) {
  manager->BoostGame(3);
  // These 500 frames take about 5 off the countdown, so the 30 expected below proves a restart,
  // not a sum of both boosts.
  for (int i = 0; i < 500; ++i) runtime.Step(1.0 / 60);
  manager->BoostGame(2);
  EXPECT_EQ(amountText(), "x2");
  EXPECT_EQ(boostData.boostTime, 30.0f);
  manager->SetBoostAmount(1.5f);
  EXPECT_EQ(amountText(), "x1.5");
}

// The stage flag holds back both the countdown and its label, while the boost itself stays set.
// Once the flag is up, the countdown goes by frames and not by scaled time, so it runs on at time
// scale 0.
TEST_F(BoostTest, NoCountdownBeforeTheStageButTheTimeScaleDoesNotStopIt) {
  data.loadBoost = false;
  manager->BoostGame(3);
  for (int i = 0; i < 10; ++i) runtime.Step(1.0 / 60);
  EXPECT_EQ(boostData.boostTime, 30.0f);
  EXPECT_EQ(timeText(), "");
  data.loadBoost = true;
  TimeManager::Instance()->StopTime();
  for (int i = 0; i < 10; ++i) runtime.Step(1.0 / 60);
  EXPECT_LT(boostData.boostTime, 30.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST(TimeManagerTest, SetTimeChangesTheScaleAfterADelayOfGameTime) {
  engine::Runtime runtime;
  TimeManager* time = TimeManager::Instance();
  // The delay comes first and the scale second: 2 s at 60 frames a second is 120 frames, so the
  // scale is still 1 after 119.
  time->SetTime(2.0f, 0.5f);
  for (int i = 0; i < 119; ++i) runtime.Step(1.0 / 60);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  runtime.Step(1.0 / 60);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  // Issued while time stands still, the wait does not advance.
  time->StopTime();
  time->SetTime(0.1f, 1.0f);
  // 100 frames are about 1.7 s of real time, far more than the 0.1 s delay, so only the stopped
  // game time can hold the change back.
  for (int i = 0; i < 100; ++i) runtime.Step(1.0 / 60);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  time->StartTime();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The island's boost window: each of its buttons runs its own multiplier for the
// window's length, the labels showing the running boost.
class BoostWindowTest : public gametest::GameFixture {
 protected:
  void Press(const std::string& path) { Get<engine::Button>(path)->onClick.Invoke(); }
  std::string Label(const char* name) const {
    return Get<engine::Text>(std::string("Canvas/BoostWindow/") + name)->text;
  }
};

TEST_F(BoostWindowTest, EachButtonRunsItsMultiplierForThirtyUnits) {
  Launch();
  ToFrame(61);  // the boost counts from the splash's frame 60
  auto& data = *Asset<RD_IdleData>("RD_IdleData");
  const float step = data.moneyPerSecond;
  Press("Canvas/Menu/Boost");
  EXPECT_TRUE(Get<engine::Window>("Canvas/BoostWindow")->isOn());
  EXPECT_EQ(Label("Amount"), "x1");
  // The second round needs the first boost to have run out, which the checks at the end of the
  // loop confirm.
  for (const int multiplier : {2, 3}) {
    SCOPED_TRACE(multiplier);
    Press("Canvas/BoostWindow/Boost" + std::to_string(multiplier));
    EXPECT_EQ(Label("Amount"), "x" + std::to_string(multiplier));
    Frames(1);
    EXPECT_EQ(Label("Time"), "30:000");
    // Ten frames hold exactly one income step, boosted.
    const double before = data.moneyAmountDouble;
    Frames(10);
    EXPECT_DOUBLE_EQ(data.moneyAmountDouble - before, static_cast<double>(step * multiplier));
    // The boost is now 1 + 10 + 1500 = 1511 frames old. The last frame shows the time after 1510
    // steps, 30 - 15.10 = 14.90, hence the 14.
    Frames(1500);
    EXPECT_EQ(Label("Time").substr(0, 3), "14:");
    EXPECT_EQ(Label("Amount"), "x" + std::to_string(multiplier));
    // 3011 frames in all, past the 3001 that a length of 30 takes to end.
    Frames(1500);
    EXPECT_EQ(data.gameSpeed, 1.0f);
    EXPECT_EQ(Label("Amount"), "x1");
  }
}

}  // namespace
