#pragma once
// Runs the game without a window: a fixed simulated frame rate for a number of
// frames, then the application-quit notice.

#include <ostream>

namespace driftwood {

struct HeadlessOptions {
  int frames = 600;
  double fps = 60.0;
};

// Returns the process exit status.
int RunHeadless(const HeadlessOptions& options, std::ostream& out);

}  // namespace driftwood
