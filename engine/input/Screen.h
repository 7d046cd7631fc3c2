#pragma once
// The size of the screen (or window) in pixels, set by the front end; the
// headless default is a 1080 x 1920 portrait phone.

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  // Sizes below 1 pixel are refused with a log line.
  static void SetSize(int width, int height);
};

}  // namespace engine
