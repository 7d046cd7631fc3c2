// The driftwood command line.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/runner/HeadlessRunner.h"

int main(int argc, char** argv) {
  CLI::App cli{"Driftwood, an arcade-idle island game"};
  bool headless = false;
  driftwood::HeadlessOptions options;
  cli.add_flag("--headless", headless, "Run without a window at a fixed simulated frame rate");
  cli.add_option("--frames", options.frames, "Frames to simulate (default 600)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--fps", options.fps, "Simulated frames per second (default 60)")
      ->check(CLI::PositiveNumber);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 exits 0 for --help and 106+ for errors; a bad command line is status 2.
    const int status = cli.exit(e);
    return status == 0 ? 0 : 2;
  }
  if (!headless) {
    std::cout << "The window front end is not built yet; running headless.\n";
  }
  return driftwood::RunHeadless(options, std::cout);
}
