#include "engine/input/Screen.h"

#include <string>

#include "engine/log/Debug.h"

namespace engine {

namespace {
int gWidth = Screen::kReferenceWidth;
int gHeight = Screen::kReferenceHeight;
}  // namespace

int Screen::width() {
  return gWidth;
}
int Screen::height() {
  return gHeight;
}
void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    Debug::Log("Screen size " + std::to_string(width) + "x" + std::to_string(height) +
               " refused: both sides must be at least 1 pixel");
    return;
  }
  gWidth = width;
  gHeight = height;
}

}  // namespace engine
