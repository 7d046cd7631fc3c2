#include "app/runner/HeadlessRunner.h"

#include "engine/time/Runtime.h"

namespace driftwood {

int RunHeadless(const HeadlessOptions& options, std::ostream& out) {
  engine::Runtime runtime;
  const double delta = 1.0 / options.fps;
  runtime.Run(options.frames, delta);
  runtime.Quit();
  out << "Ran " << runtime.time().frameCount << " frames at " << options.fps
      << " fps headless on an empty scene (" << runtime.time().time
      << " s of game time); the island is not built yet.\n";
  return 0;
}

}  // namespace driftwood
