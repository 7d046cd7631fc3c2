#include "game/shell/FPSDisplay.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

void FPSDisplay::Update() {
  // Game time is summed from 32-bit frame steps, each rounded by up to a few
  // parts in 10^8, so a steady 60 fps ends a hair past the whole second. That
  // much is forgiven before truncating, so a steady rate shows its own number.
  // With no game time yet (the first frames, or time scale 0 from the start)
  // there is no rate: it shows 0.
  constexpr double kStepRounding = 1e-6;
  const auto frames = static_cast<double>(engine::Time::frameCount());
  const double seconds = engine::Time::time();
  const double rate = seconds > 0.0 ? frames / seconds * (1.0 + kStepRounding) : 0.0;
  // A tiny divisor can give a figure past the integer range.
  constexpr auto kMax = static_cast<double>(std::numeric_limits<int32_t>::max());
  avgFrameRate = std::isfinite(rate) && rate < kMax ? static_cast<int32_t>(rate)
                                                    : std::numeric_limits<int32_t>::max();
  display_Text->text = std::to_string(avgFrameRate) + " FPS";
}
