#pragma once
// The size of the screen (or window) in pixels, set by the front end; the
// headless default is the reference phone below.

namespace engine {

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
};

}  // namespace engine
