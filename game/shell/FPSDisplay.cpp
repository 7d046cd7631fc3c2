#include "game/shell/FPSDisplay.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

void FPSDisplay::Update() {
  // In 32-bit float, as the figure is defined. With no game time yet (the first
  // frames, or time scale 0 from the start) there is no rate: it shows 0.
  const auto frames = static_cast<float>(engine::Time::frameCount());
  const auto seconds = static_cast<float>(engine::Time::time());
  const float rate = seconds > 0.0f ? frames / seconds : 0.0f;
  // A tiny divisor can give a figure past the integer range.
  constexpr auto kMax = static_cast<float>(std::numeric_limits<int32_t>::max());
  avgFrameRate = std::isfinite(rate) && rate < kMax ? static_cast<int32_t>(rate)
                                                    : std::numeric_limits<int32_t>::max();
  display_Text->text = std::to_string(avgFrameRate) + " FPS";
}
