/*
 * Keeps the screen size and safe-area insets as process-wide values. Insets are cleaned when set
 * but fitted to the size only when read, so the two can be set in either order.
 */
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"

namespace engine {

namespace {
int gWidth = Screen::kReferenceWidth;
int gHeight = Screen::kReferenceHeight;
ScreenInsets gInsets;

float Inset(float v) {
  return std::isfinite(v) && v > 0.0f ? v : 0.0f;
}
}  // namespace

int Screen::width() {
  return gWidth;
}
int Screen::height() {
  return gHeight;
}
void Screen::SetSize(int width, int height) {
  // A refusal keeps both old sides, even if only one is bad.
  if (width < 1 || height < 1) {
    Debug::Log("Screen size " + std::to_string(width) + "x" + std::to_string(height) +
               " refused: both sides must be at least 1 pixel");
    return;
  }
  gWidth = width;
  gHeight = height;
}

ScreenInsets Screen::safeInsets() {
  // Cut against the size now, so a later smaller window cannot be covered whole.
  const auto w = static_cast<float>(gWidth), h = static_cast<float>(gHeight);
  ScreenInsets in = gInsets;
  in.left = std::min(in.left, w);
  // Left is served before right, and bottom before top: at width 1080, left 700 and right 600
  // become 700 and 380.
  in.right = std::min(in.right, w - in.left);
  in.bottom = std::min(in.bottom, h);
  in.top = std::min(in.top, h - in.bottom);
  return in;
}

void Screen::SetSafeInsets(ScreenInsets insets) {
  gInsets = {Inset(insets.left), Inset(insets.top), Inset(insets.right), Inset(insets.bottom)};
}

}  // namespace engine
