// The driftwood command line.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/runner/HeadlessRunner.h"

int main(int argc, char** argv) {
  CLI::App cli{
      "Driftwood, an arcade-idle island game.\n"
      "Without a window (--headless) it plays the island at a fixed simulated frame "
      "rate, applies an optional scenario script and prints a summary or a JSON dump."};
  bool headless = false;
  driftwood::HeadlessOptions o;
  std::vector<int> screen;
  cli.add_flag("--headless", headless, "Run without a window at a fixed simulated frame rate");
  cli.add_option("--content", o.contentDir, "Content folder (default: the built-in island)")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--scene", o.scene, "Scene to start in (a name listed in project.json)");
  cli.add_option("--frames", o.frames, "Frames to simulate (default 600)")
      ->check(CLI::Range(0, 100'000'000));
  cli.add_option("--fps", o.fps,
                 "Simulated frames per second; every frame lasts 1/F s (default 60)")
      ->check(CLI::Range(1.0, 1000.0));
  cli.add_option("--screen", screen, "Screen size in pixels (default 1080 1920)")
      ->expected(2)
      ->check(CLI::Range(1, 16384));
  cli.add_option("--script", o.scriptFile, "Scenario script (JSON) applied frame by frame")
      ->check(CLI::ExistingFile);
  cli.add_option("--prefs", o.prefsFile,
                 "Preferences file (default $XDG_DATA_HOME/driftwood/preferences.json)");
  cli.add_option("--dump", o.dumpFile, "Write the final state as JSON to FILE, or - for stdout");
  cli.add_option("--seed", o.seed, "Seed of the random numbers (default 1)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 exits 0 for --help; a bad command line is status 2.
    const int status = cli.exit(e);
    return status == 0 ? 0 : 2;
  }
  if (screen.size() == 2) {
    o.screenWidth = screen[0];
    o.screenHeight = screen[1];
  }
  if (!headless) {
    std::cerr << "The window front end is not built yet; playing the island headless.\n";
  }
  return driftwood::RunHeadless(o, std::cout, std::cerr);
}
