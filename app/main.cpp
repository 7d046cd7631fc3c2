// The driftwood command line.

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "app/runner/HeadlessRunner.h"
#include "engine/input/Screen.h"
#ifdef DRIFTWOOD_WINDOW
#include "app/frontend/Frontend.h"
#endif

namespace {

// Printed only in a build with DRIFTWOOD_WINDOW; the other build never reads it, and the attribute
// keeps the compiler quiet about that.
[[maybe_unused]] const char* kNoDisplay =
    "driftwood: no display to open a window on; playing the island headless instead "
    "(--headless for scripted runs and dumps, --screenshot FILE --frames N for a picture)\n";

}  // namespace

// Fills one HeadlessOptions from the command line and picks how to run by it: --headless first,
// then --screenshot, then the window, with RunHeadless as the last resort when no window can open.
// The status of the run that took place becomes the process's own.
int main(int argc, char** argv) {
  CLI::App cli{
      "Driftwood, an arcade-idle island game.\n"
      "Opens the game in a window. Without a window (--headless) it plays the island at a "
      "fixed simulated frame rate, applies an optional scenario script and prints a summary "
      "or a JSON dump; --screenshot draws one frame of such a run into a PNG."};
  bool headless = false;
  driftwood::HeadlessOptions o;
  // This and `size` stay empty unless their option is given; holding 2 values further down is the
  // sign that it was.
  std::vector<int> screen;
  std::vector<int> size;
  bool fullscreen = false;
  std::string screenshot;
  cli.add_flag("--headless", headless, "Run without a window at a fixed simulated frame rate");
  // The check runs on a given value only, so leaving the option out keeps contentDir empty, which
  // RunHeadless turns into DefaultContentDir().
  cli.add_option("--content", o.contentDir, "Content folder (default: the built-in island)")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--scene", o.scene, "Scene to start in (a name listed in project.json)");
  // The option is kept because o.frames holds 600 even without it: only its count tells a given
  // 600 from the default. Zero passes the check, and RunHeadless then steps no frame but still
  // writes its summary or dump.
  auto* frames = cli.add_option("--frames", o.frames,
                                "Frames to simulate (default 600 headless; the window closes "
                                "after them when given)")
                     ->check(CLI::Range(0, 100'000'000));
  cli.add_option("--fps", o.fps,
                 "Simulated frames per second; every frame lasts 1/F s (default 60)")
      ->check(CLI::Range(1.0, 1000.0));
  cli.add_option("--screen", screen,
                 "Headless screen size in pixels (default " +
                     std::to_string(engine::Screen::kReferenceWidth) + " " +
                     std::to_string(engine::Screen::kReferenceHeight) + ")")
      ->expected(2)
      ->check(CLI::Range(1, 16384));
  cli.add_option("--size", size, "Window or screenshot size in pixels (default 540 960)")
      ->expected(2)
      ->check(CLI::Range(64, 16384));
  cli.add_flag("--fullscreen", fullscreen, "Open the window full screen");
  cli.add_option("--screenshot", screenshot,
                 "Render frame --frames offscreen (no display needed) and write it as a PNG");
  cli.add_option("--script", o.scriptFile, "Scenario script (JSON) applied frame by frame")
      ->check(CLI::ExistingFile);
  cli.add_option("--prefs", o.prefsFile,
                 "Preferences file (default $XDG_DATA_HOME/driftwood/preferences.json)")
      // An empty name would mean the default: the player's own save.
      ->check(CLI::Validator(
          [](const std::string& name) {
            return name.empty() ? std::string("must name a file, not be empty") : std::string();
          },
          "FILE"));
  cli.add_option("--dump", o.dumpFile, "Write the final state as JSON to FILE, or - for stdout");
  cli.add_option("--write-scene", o.writeSceneFile,
                 "After the run, write the active scene back as content to FILE");
  cli.add_option("--seed", o.seed, "Seed of the random numbers (default 1)");
  cli.add_flag("--autoplay", o.autoplay,
               "The game plays itself with the on-screen joystick (window or --headless); "
               "headless runs print the frame of each milestone reached");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 exits 0 for --help; a bad command line is status 2.
    const int status = cli.exit(e);
    return status == 0 ? 0 : 2;
  }
  // Without --screen the options keep the reference size they were built with.
  if (screen.size() == 2) {
    o.screenWidth = screen[0];
    o.screenHeight = screen[1];
  }
  // Tested before the headless branch, which would return without drawing the picture asked for.
  if (headless && !screenshot.empty()) {
    std::cerr << "driftwood: --screenshot draws without a display already; leave out --headless\n";
    return driftwood::kExitBadCommandLine;
  }
  if (headless) return driftwood::RunHeadless(o, std::cout, std::cerr);
#ifdef DRIFTWOOD_WINDOW
  driftwood::WindowOptions w;
  // Copied only now, after parsing and after the --screen values went in; a later change to `o`
  // would reach the headless fallback but not the window.
  w.run = o;
  w.framesGiven = frames->count() > 0;
  w.fullscreen = fullscreen;
  w.screenshot = screenshot;
  // --size matters to the window and the screenshot alone; a headless run takes its size from
  // --screen.
  if (size.size() == 2) {
    w.width = size[0];
    w.height = size[1];
  }
  // Comes before HasDisplay, so that a picture can be made on a machine without a display.
  if (!screenshot.empty()) return driftwood::RunScreenshot(w, std::cout, std::cerr);
  if (driftwood::HasDisplay()) {
    const int status = driftwood::RunWindow(w, std::cout, std::cerr);
    // HasDisplay can say yes and the window still fail to open: that one status falls through to
    // the headless run, while any other, errors included, ends the program here.
    if (status != driftwood::kExitNoDisplay) return status;
  }
  std::cerr << kNoDisplay;
#else
  (void)frames;
  (void)fullscreen;
  // Refused rather than played headless, since that run would leave no PNG behind.
  if (!screenshot.empty()) {
    std::cerr << "driftwood: this build has no window front end, so no --screenshot\n";
    return driftwood::kExitBadCommandLine;
  }
  std::cerr << "driftwood: this build has no window front end; playing the island headless\n";
#endif
  return driftwood::RunHeadless(o, std::cout, std::cerr);
}
