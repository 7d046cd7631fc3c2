#pragma once
// The size of the screen (or window) in pixels, set by the front end; the
// headless default is the reference phone below.
//
// The safe area is the part of the screen no notch, rounded corner or system
// bar covers: insets in pixels from each edge, set by the front end (a phone's
// browser page passes its env(safe-area-inset-*); a desktop window has none).

namespace engine {

struct ScreenInsets {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

class Screen {
 public:
  // The reference phone, 1080 x 1920 portrait: the headless screen unless a run
  // says otherwise, and the resolution canvases are designed for.
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;

  static int width();
  static int height();
  // Sizes below 1 pixel are refused with a log line.
  static void SetSize(int width, int height);

  static ScreenInsets safeInsets();
  // Negative or non-finite insets read 0; insets that add up to more than the
  // screen are cut so that they meet.
  static void SetSafeInsets(ScreenInsets insets);
};

}  // namespace engine
