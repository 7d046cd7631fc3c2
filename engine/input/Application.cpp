/*
 * Holds one process-wide platform value, chosen at compile time and replaced for later readers by
 * SetPlatform.
 */
#include "engine/input/Application.h"

namespace engine {

namespace {
#if defined(__EMSCRIPTEN__)
Platform gPlatform = Platform::Web;
#else
Platform gPlatform = Platform::Desktop;
#endif
}  // namespace

Platform Application::platform() {
  return gPlatform;
}
void Application::SetPlatform(Platform platform) {
  gPlatform = platform;
}

}  // namespace engine
