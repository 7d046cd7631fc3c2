/*
 * Covers the money paid for time spent away from the game. AwayIncome is first checked alone as
 * arithmetic; the other tests store a save time, or let a quit store it, pin the wall clock a
 * chosen span later and start the game. WelcomeManager then holds both dates and the amount, shows
 * its window if there is something to pay, and adds the amount to the balance when it is
 * collected.
 */
#include "game/economy/WelcomeManager.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "game/core/GamePreferences.h"
#include "game/core/RD_IdleData.h"
#include "tests/game/GameFixture.h"

using engine::PlayerPrefs;

namespace {

constexpr int64_t kSaved = 1'700'000'000;
constexpr int64_t kHour = 3600;

// The income is seconds * 6 * rate: an hour at 0.5 gives 3600 * 3 = 10800. Eight hours, 28800 s,
// give 86400, and a longer absence gives no more. A clock set back earns 0, and 28800 * 6 * 1e6 is
// held at the largest 32-bit integer.
TEST(WelcomeManagerAwayIncomeTest, SixIncomeStepsASecondForAtMostEightHours) {
  const struct {
    int64_t away;
    float perSecond;
    int32_t income;
  } cases[] = {
      {kHour, 0.5f, 10800},
      {1, 2.0f, 12},
      {8 * kHour, 0.5f, 86400},
      {8 * kHour + 1, 0.5f, 86400},
      {30 * 24 * kHour, 0.5f, 86400},
      {0, 0.5f, 0},
      {-kHour, 0.5f, 0},
      {kHour, 0.0f, 0},
      {8 * kHour, 1e6f, 2147483647},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WelcomeManager::AwayIncome(c.away, c.perSecond), c.income)
        << c.away << " s at " << c.perSecond;
  }
}

class WelcomeManagerTest : public gametest::GameFixture {
 protected:
  // A later run whose last save was at kSaved, started `away` seconds on.
  void StartAfter(int64_t away, bool welcomeFlag = true,
                  const std::string& savedText = std::to_string(kSaved)) {
    // A test may call this several times, so the previous game is closed before the keys for the
    // next are written.
    Close();
    PlayerPrefs::SetInt("HasPlayed", 1);
    PlayerPrefs::SetFloat("money", 100.0f);
    PlayerPrefs::SetFloat("gameSpeed", 3.0f);  // a boost does not count while away
    PlayerPrefs::SetString(WelcomeManager::kSaveTimeKey, savedText);
    engine::WallClock::Pin(kSaved + away);
    LoadContent();
    // The flag lives in a loaded asset, so it is set after LoadContent and before Open, in time
    // for the start to see it.
    Asset<GamePreferences>("GamePreferences")->Welcome = welcomeFlag;
    Open();
    Frames(160);  // the window shows once the splash is gone
    welcome = Get<WelcomeManager>("WelcomeManager");
  }
  RD_IdleData* data() const { return Asset<RD_IdleData>("RD_IdleData"); }
  bool WindowOn() const { return welcome->welcomeWindow->isOn(); }

  WelcomeManager* welcome = nullptr;
};

TEST_F(WelcomeManagerTest, TheTimeAwayEarnsTheIdleIncomeUpToTheCap) {
  const struct {
    int64_t away;
    int32_t amount;
  } cases[] = {{kHour, 10800}, {8 * kHour, 86400}, {26 * kHour, 86400}, {-kHour, 0}, {0, 0}};
  for (const auto& c : cases) {
    StartAfter(c.away);
    EXPECT_EQ(welcome->oldDate, kSaved);
    EXPECT_EQ(welcome->currentDate, kSaved + c.away);
    EXPECT_EQ(welcome->welcomeAmount, c.amount) << c.away;
    EXPECT_EQ(WindowOn(), c.amount > 0) << c.away;
    if (c.amount > 0) {
      EXPECT_EQ(welcome->welcomeAmountText->text, "$" + std::to_string(c.amount));
    }

    // No frame runs between this reading and the checks, so ordinary income cannot blur the
    // difference.
    const double money = data()->moneyAmountDouble;
    Get<engine::Button>("Canvas/WelcomeWindow/Collect")->onClick.Invoke();
    EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, money + c.amount) << c.away;
    EXPECT_FALSE(WindowOn());
    // Paid once only.
    welcome->CollectWelcomeMoney();
    EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, money + c.amount);
  }
}

TEST_F(WelcomeManagerTest, TheQuitSaveStoresTheTimeTheNextStartMeasuresFrom) {
  engine::WallClock::Pin(kSaved);
  Open();
  Frames(5);
  Restart();
  engine::WallClock::Pin(kSaved + 2 * kHour);
  Open();
  Frames(1);
  EXPECT_FALSE(Get<WelcomeManager>("WelcomeManager")->welcomeWindow->isOn());  // under the splash
  Frames(159);
  welcome = Get<WelcomeManager>("WelcomeManager");
  EXPECT_EQ(welcome->oldDate, kSaved);
  // Two hours are 7200 s, and 7200 * 6 * 0.5 = 21600.
  EXPECT_EQ(welcome->welcomeAmount, 21600);
  EXPECT_TRUE(WindowOn());
}

TEST_F(WelcomeManagerTest, WithTheFlagClearedOnlyTheSampleSpanIsLogged) {
  engine::LogCapture log;
  StartAfter(kHour, false);
  EXPECT_FALSE(WindowOn());
  EXPECT_EQ(welcome->welcomeAmount, 0);
  EXPECT_EQ(welcome->oldDate, 0);
  EXPECT_EQ(welcome->currentDate, 0);
  const double money = data()->moneyAmountDouble;
  welcome->CollectWelcomeMoney();
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, money);
  // The logged span is 229 days, 5 hours, 30 minutes and 15 seconds: 229 * 1440 + 330 + 0.25 =
  // 330090.25 minutes. It does not depend on the stored or pinned time, and both dates stay 0.
  EXPECT_TRUE(log.Contains("Days: 229"));
  EXPECT_TRUE(log.Contains("Hours: 5"));
  EXPECT_TRUE(log.Contains("Minutes: 30"));
  EXPECT_TRUE(log.Contains("TotalMinutes: 330090.25"));
}

TEST_F(WelcomeManagerTest, ADamagedSaveTimeEarnsNothingAndSaysSo) {
  // The first is the lowest 64-bit integer, which would overflow when subtracted from the current
  // time. The last begins with digits, so the whole text has to be a number to count.
  for (const char* saved : {"-9223372036854775808", "-5", "soon", "12abc"}) {
    engine::LogCapture log;
    StartAfter(kHour, true, saved);
    EXPECT_EQ(welcome->welcomeAmount, 0) << saved;
    EXPECT_FALSE(WindowOn()) << saved;
    EXPECT_TRUE(log.Contains(std::string("lastSaveTime holds \"") + saved +
                             "\", not a time of saving; no welcome-back this time"))
        << saved;
  }
}

}  // namespace
