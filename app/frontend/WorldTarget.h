#pragma once
// The world's own picture: the 3D is drawn into it (at the screen's size, or
// smaller where the frame budget needs it), then drawn onto the screen through
// the edge smoothing pass, scaled up when smaller, before the UI is drawn over
// it at the screen's full resolution. Without the frame buffer it needs, the
// window draws the world straight onto the screen, unsmoothed.

#include <string>

#include "app/frontend/Gl.h"

namespace driftwood {

class WorldTarget {
 public:
  WorldTarget() = default;
  ~WorldTarget();
  WorldTarget(const WorldTarget&) = delete;
  WorldTarget& operator=(const WorldTarget&) = delete;

  // Needs a current GL context. False (with why) when the pass cannot be built.
  bool Init(std::string& error);
  // Binds the picture, `width` x `height` pixels, as the frame buffer to draw the
  // world in. False, with the screen bound, when there is none of that size.
  bool Begin(int width, int height);
  // Draws the picture, smoothed, over the screen's `width` x `height` pixels.
  void Finish(int width, int height);
  // The picture's texture, for a pass that draws it onto the screen itself.
  GLuint picture() const { return colour_; }

 private:
  void Release();

  GLuint program_ = 0, vao_ = 0;
  GLuint framebuffer_ = 0, colour_ = 0, depthStencil_ = 0;
  int width_ = 0, height_ = 0;
  bool failed_ = false;  // a frame buffer of this size was refused
};

}  // namespace driftwood
