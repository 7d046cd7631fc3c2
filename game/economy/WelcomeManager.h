#pragma once
// Welcome-back: with the Welcome flag set, the time away since the last save earns
// the idle income that 60 frames per second at game speed 1 would have made, up
// to 8 hours, shown in a window whose collect button pays it. A clock that went
// backwards earns nothing.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
class Window;
}  // namespace engine
class GamePreferences;
class RD_IdleData;

class WelcomeManager : public engine::Component {
 public:
  static constexpr int64_t kMaxAwaySeconds = 8 * 60 * 60;
  // The key the saver writes the time of saving under (Unix seconds, as text).
  static constexpr const char* kSaveTimeKey = "lastSaveTime";

  // Unix seconds: now, and the time of the last save.
  int64_t currentDate = 0;
  int64_t oldDate = 0;
  GamePreferences* gamePreferences = nullptr;
  RD_IdleData* data = nullptr;
  engine::Ref<engine::Window> welcomeWindow;
  engine::Ref<engine::Text> welcomeAmountText;
  // Waiting to be collected.
  int32_t welcomeAmount = 0;
  // Seconds of game time before the window opens (the splash's length, so it is seen).
  float showDelay = 0.0f;

  void Start() override;
  // Bound to the welcome window's collect button.
  void CollectWelcomeMoney();

  // Income earned over `awaySeconds` at `moneyPerSecond` per tenth frame.
  static int32_t AwayIncome(int64_t awaySeconds, float moneyPerSecond);

 private:
  void LogSampleSpan();
  engine::Routine ShowWindow();

  BOOST_DESCRIBE_CLASS(WelcomeManager, (),
                       (currentDate, oldDate, gamePreferences, data, welcomeWindow,
                        welcomeAmountText, welcomeAmount, showDelay, CollectWelcomeMoney),
                       (), ())
};
