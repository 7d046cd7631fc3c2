// The game in a browser page: the window front end, stepped by the page's
// animation frames instead of a loop of its own. The page (web/index.html) calls
// the exported functions below: the focus changes of the tab and the state hook
// that tests read.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

#include "app/frontend/Frontend.h"
#include "app/frontend/GameWindow.h"
#include "app/runner/StateDump.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/device/WebVibrator.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/ContentError.h"
#include "engine/runtime/Runtime.h"

namespace {

struct Page {
  engine::LogCapture log;
  engine::WebVibrator vibrator;  // before the front end, which lets go of it first
  std::unique_ptr<driftwood::Frontend> frontend;
  double lastFrame = 0.0;   // ms of the page's clock
  int frames = 0;           // drawn since the start
  double ratioSince = 0.0;  // ms of the page's clock when the pixel ratio last changed
  std::string state;        // the last state handed to the page
};

Page* gPage = nullptr;

// web/library.js: the browser's copy of a file back into the page's file system.
extern "C" int driftwood_restore_file(const char* path);

// A short line over the game for the player (the log is out of sight).
void Notice(const std::string& message) {
  EM_ASM(
      {
        if (Module.driftwoodNotice) Module.driftwoodNotice(UTF8ToString($0));
      },
      message.c_str());
}

void Fail(const std::string& message) {
  std::cerr << "driftwood: " << message << "\n";
  EM_ASM(
      {
        if (Module.driftwoodFailed) Module.driftwoodFailed(UTF8ToString($0));
      },
      message.c_str());
}

// The world may drop to three drawn pixels for every four CSS pixels each way
// while the UI stays sharp: as a share of the drawable, at the page's `ratio`.
float WorldScaleFloorAt(double ratio) {
  return static_cast<float>(0.75 / std::max(ratio, 0.75));
}

double PagePixelRatio() {
  return EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; });
}

// The world drawn at its floor still over budget: the page draws at a lower
// pixel ratio (the UI too), a quarter step at a time down to one and a half
// pixels per point, where text is still crisp. In headless Chromium on two
// cores the browser's own work for a canvas at twice 390 x 844 points holds a
// page with a single full-screen pass under 30 frames a second; at one and a
// half it runs at 60. A device that holds the budget keeps the full ratio.
void LowerPixelRatioWhenOverBudget(Page& page, double now) {
  constexpr double kSettleMs = 3000.0;  // for the frame time to follow a change
  constexpr double kLowest = 1.5;
  if (now - page.ratioSince < kSettleMs || !page.frontend->window().overBudgetAtFloor()) return;
  const double ratio = PagePixelRatio();
  if (ratio <= kLowest) return;
  const double lower = std::max(kLowest, ratio - 0.25);
  // SDL takes the new ratio at the resize event, within this call.
  EM_ASM({ Module.driftwoodSetPixelRatio($0); }, lower);
  page.frontend->window().SetWorldScaleFloor(WorldScaleFloorAt(lower));
  page.ratioSince = now;
}

void Frame() {
  Page& page = *gPage;
  const double now = emscripten_get_now();
  if (page.ratioSince == 0.0) page.ratioSince = now;
  // Ahead of the frame, which then takes the resize: its layout and drawing
  // follow the new ratio at once.
  LowerPixelRatioWhenOverBudget(page, now);
  const double delta = page.lastFrame == 0.0 ? 1.0 / 60.0 : (now - page.lastFrame) / 1000.0;
  page.lastFrame = now;
  ++page.frames;
  try {
    if (!page.frontend->Frame(delta)) {
      page.frontend->Quit();
      emscripten_cancel_main_loop();
    }
  } catch (const engine::ContentError& e) {
    emscripten_cancel_main_loop();
    Fail(std::string("bad content: ") + e.what());
  }
}

}  // namespace

extern "C" {

// The headless runner's dump of the running game, as JSON text; valid until the
// next call.
EMSCRIPTEN_KEEPALIVE const char* driftwood_state() {
  // Null too while the game has not started (or failed to).
  if (!gPage || !gPage->frontend || !gPage->frontend->sounds()) return "null";
  Page& page = *gPage;
  page.state = driftwood::StateDump(page.frontend->runtime(), page.frontend->content(),
                                    page.log.lines(), *page.frontend->sounds(), page.vibrator)
                   .dump();
  return page.state.c_str();
}

// Frames drawn since the start, and the share of the screen's width and height
// the world is drawn at now (the UI always at the full): read by tests and the
// frame rate benchmark.
EMSCRIPTEN_KEEPALIVE int driftwood_frames() {
  return gPage ? gPage->frames : 0;
}
EMSCRIPTEN_KEEPALIVE float driftwood_world_scale() {
  return gPage && gPage->frontend ? gPage->frontend->window().worldScale() : 1.0f;
}

// The tab hidden or left (0) and shown again (1): the game saves as a desktop
// window losing focus does. Called from the page's event handlers, since no
// animation frame runs in a hidden tab.
EMSCRIPTEN_KEEPALIVE void driftwood_set_focused(int focused) {
  if (gPage && gPage->frontend) gPage->frontend->runtime().SetFocused(focused != 0);
}

// The page's env(safe-area-inset-*) in drawing-buffer pixels, at start and on
// every resize: the top bar and buttons keep out of the notch and home bar.
EMSCRIPTEN_KEEPALIVE void driftwood_set_safe_insets(float left, float top, float right,
                                                    float bottom) {
  engine::Screen::SetSafeInsets({left, top, right, bottom});
}

}  // extern "C"

int main() {
  gPage = new Page();  // lives as long as the page
  driftwood::WindowOptions options;
  options.run.contentDir = "/content";  // the page's preloaded data
  // Only the preferences come back from the browser's storage.
  options.run.prefsFile = engine::PreferenceStore::DefaultPath().string();
  driftwood_restore_file(options.run.prefsFile.c_str());
  // The browser's vibration, and the sounds written down for the state hook,
  // set up by the front end's run context with the rest of its services.
  options.vibrator = &gPage->vibrator;
  options.recordSounds = true;
  // A phone's software or small GPU fills fewer pixels than its screen has.
  options.worldScaleFloor = WorldScaleFloorAt(PagePixelRatio());
  // The canvas fills the page; SDL follows its size at the device's pixel ratio.
  options.width = EM_ASM_INT({ return Module.canvas.clientWidth || window.innerWidth; });
  options.height = EM_ASM_INT({ return Module.canvas.clientHeight || window.innerHeight; });
  gPage->frontend = std::make_unique<driftwood::Frontend>(options);
  try {
    std::string error;
    if (!gPage->frontend->Start(error)) {
      Fail(error);
      return 1;
    }
  } catch (const engine::ContentError& e) {
    Fail(std::string("bad content: ") + e.what());
    return 1;
  }
  EM_ASM({
    if (Module.driftwoodStarted) Module.driftwoodStarted();
  });
  const engine::PreferenceStore& prefs = engine::PlayerPrefs::store();
  if (!prefs.keptAside().empty()) {
    Notice("Your saved game could not be read, so a new one has started. The old save is kept.");
  } else if (!prefs.bound()) {
    Notice("Your saved game could not be read; this game will not be saved.");
  }
  emscripten_set_main_loop(Frame, 0, 0);
  return 0;
}
