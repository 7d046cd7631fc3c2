/*
 * Pays the player for time spent away. Start reads the saved time, turns the gap up to now into a
 * whole amount, and starts a routine that opens the window; the collect button then passes the
 * amount to IdleManager. The two steps are joined by welcomeAmount, where zero means that nothing
 * is due.
 */
#include "game/economy/WelcomeManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/device/WallClock.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Decimal.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "game/core/GamePreferences.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/IdleManager.h"
#include "game/util/NumberFormat.h"

void WelcomeManager::Start() {
  LogSampleSpan();
  if (!gamePreferences || !gamePreferences->Welcome || !data) return;
  const std::string saved = engine::PlayerPrefs::GetString(kSaveTimeKey);
  int64_t savedAt = 0;
  // Parsing stops at the first character that is no digit, so the check below also compares `end`
  // with the end of the text: "123abc" yields 123 without an error, yet is refused.
  const auto [end, ec] = std::from_chars(saved.data(), saved.data() + saved.size(), savedAt);
  if (saved.empty()) return;  // never saved: a first run
  // A damaged value (not a time, or before 1970) earns nothing; a far negative one
  // would also overflow the time away.
  if (ec != std::errc() || end != saved.data() + saved.size() || savedAt < 0) {
    engine::Debug::Log(std::string(kSaveTimeKey) + " holds \"" + saved +
                       "\", not a time of saving; no welcome-back this time");
    return;
  }
  oldDate = savedAt;
  currentDate = engine::WallClock::NowUnixSeconds();
  welcomeAmount = AwayIncome(currentDate - oldDate, data->moneyPerSecond);
  if (welcomeAmount <= 0) return;
  if (engine::Text* label = welcomeAmountText.get()) {
    label->text = "$" + std::to_string(welcomeAmount);
  }
  StartRoutine(ShowWindow());
}

engine::Routine WelcomeManager::ShowWindow() {
  if (showDelay > 0.0f) co_await engine::WaitForSeconds(showDelay);
  // The window is fetched after the wait, not before, so no raw pointer is held while the routine
  // is suspended.
  if (engine::Window* window = welcomeWindow.get()) window->TurnOn();
}

int32_t WelcomeManager::AwayIncome(int64_t awaySeconds, float moneyPerSecond) {
  if (awaySeconds <= 0) return 0;
  // Ten hours away count as 28800 seconds; at 2.5 per tenth frame that makes 28800 * 6 * 2.5 =
  // 432000.
  const int64_t seconds = std::min(awaySeconds, kMaxAwaySeconds);
  // 60 frames per second, income on every tenth frame.
  const double income = static_cast<double>(seconds) * 6.0 * moneyPerSecond;
  // Clamped while still a double, because casting a value beyond the int32_t range is undefined. A
  // negative rate ends at 0, and fractions are dropped: 1.8 pays 1.
  return static_cast<int32_t>(std::clamp(std::floor(income), 0.0, 2147483647.0));
}

void WelcomeManager::CollectWelcomeMoney() {
  if (welcomeAmount <= 0) return;
  const int32_t amount = welcomeAmount;
  // Cleared before the payment, so a second click finds nothing left to collect.
  welcomeAmount = 0;
  IdleManager::Instance()->IncreaseMoney(amount);
  if (engine::Window* window = welcomeWindow.get()) window->TurnOff();
}

// A fixed sample span, logged at every start as a check of the date arithmetic.
void WelcomeManager::LogSampleSpan() {
  // 2010-08-18 13:30:30 minus 2010-01-01 08:00:15.
  const int64_t later = 1282138230;
  const int64_t earlier = 1262332815;
  const int64_t span = later - earlier;
  // The span is 19805415 seconds: 229 whole days leave 19815, which is 5 hours, 30 minutes and 15
  // seconds.
  const int64_t days = span / 86400;
  const int hours = static_cast<int>(span % 86400 / 3600);
  const int minutes = static_cast<int>(span % 3600 / 60);
  const int seconds = static_cast<int>(span % 60);
  engine::Debug::Log("2010-08-18 13:30:30 - 2010-01-01 08:00:15 = " + std::to_string(days) + "." +
                     NumberFormat::Padded(hours, 2) + ":" + NumberFormat::Padded(minutes, 2) + ":" +
                     NumberFormat::Padded(seconds, 2));
  engine::Debug::Log("Days: " + std::to_string(days));
  // The totals divide the whole span and keep the fraction: TotalMinutes is 330090.25, while
  // Minutes is only the 30 left over after whole hours.
  engine::Debug::Log("TotalDays: " + engine::ShortestDecimal(static_cast<double>(span) / 86400.0));
  engine::Debug::Log("Hours: " + std::to_string(hours));
  engine::Debug::Log("TotalHours: " + engine::ShortestDecimal(static_cast<double>(span) / 3600.0));
  engine::Debug::Log("Minutes: " + std::to_string(minutes));
  engine::Debug::Log("TotalMinutes: " + engine::ShortestDecimal(static_cast<double>(span) / 60.0));
}
