/*
 * Runs the game in a window, or draws one frame of a headless run to a file. RunWindow() calls
 * Start(), then Frame() until it returns false, then Quit(). Start() opens the window first, then
 * the mixer, the session and the scene, and the destructor closes what exists of them in a fixed
 * order. Within a frame SDL events go through Handle() into the engine's input, the runtime steps,
 * and the scene is drawn and presented. RunScreenshot() leaves the stepping to RunHeadless() and
 * draws from its per-frame callback.
 */
#include "app/frontend/Frontend.h"

#include <cstdlib>
#include <map>
#include <optional>

#include "app/frontend/GameWindow.h"
#include "app/frontend/Gl.h"
#include "app/frontend/SdlMixer.h"
#include "app/frontend/UiRenderer.h"
#include "engine/assets/Content.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/device/DesktopVibrator.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/ContentError.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Session.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Window.h"
#include "game/GameTypes.h"
#include "game/goals/Autoplay.h"

#if defined(DRIFTWOOD_INSPECTOR) && !defined(__EMSCRIPTEN__)
#include "app/frontend/DevTools.h"
#endif

namespace driftwood {

namespace {

// The mouse plays the first finger, so touch-driven controls work with it too.
constexpr int kMouseFinger = 1000;

std::filesystem::path ContentDir(const HeadlessOptions& o) {
  return o.contentDir.empty() ? std::filesystem::path(DefaultContentDir())
                              : std::filesystem::path(o.contentDir);
}

bool MapKey(SDL_Scancode code, engine::Key& key) {
  using engine::Key;
  // Scancodes name positions on the keyboard, so W, A, S and D stay in the same place on any
  // layout. For a key not listed the result is false and `key` is left unset.
  static const std::map<SDL_Scancode, Key> keys{{SDL_SCANCODE_LEFT, Key::LeftArrow},
                                                {SDL_SCANCODE_RIGHT, Key::RightArrow},
                                                {SDL_SCANCODE_UP, Key::UpArrow},
                                                {SDL_SCANCODE_DOWN, Key::DownArrow},
                                                {SDL_SCANCODE_A, Key::A},
                                                {SDL_SCANCODE_D, Key::D},
                                                {SDL_SCANCODE_W, Key::W},
                                                {SDL_SCANCODE_S, Key::S},
                                                {SDL_SCANCODE_SPACE, Key::Space},
                                                {SDL_SCANCODE_RETURN, Key::Return},
                                                {SDL_SCANCODE_ESCAPE, Key::Escape}};
  const auto it = keys.find(code);
  if (it == keys.end()) return false;
  key = it->second;
  return true;
}

// The open window drawn last (on top), as the canvases stack them.
engine::Window* TopWindow(engine::Scene& scene) {
  std::vector<engine::Canvas*> canvases = scene.FindObjectsOfType<engine::Canvas>();
  // A stable sort leaves canvases with equal sortingOrder in the order they were found, so ties
  // are settled the same way for the same list.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  engine::Window* top = nullptr;
  // Visits a parent before its children and siblings in order, and each match replaces the last,
  // so the window left in `top` is the one reached last. An inactive object hides its whole
  // subtree; with no open window the result is nullptr.
  auto walk = [&](auto& self, engine::Transform& t) -> void {
    if (!t.gameObject().activeInHierarchy()) return;
    if (auto* w = t.gameObject().GetComponent<engine::Window>(); w && w->enabled() && w->isOn()) {
      top = w;
    }
    for (engine::Transform* child : t.children()) self(self, *child);
  };
  for (engine::Canvas* c : canvases) walk(walk, c->transform());
  return top;
}

// Plays through the window's mixer and writes down what it plays.
class RecordingTee : public engine::RecordingMixer {
 public:
  // Holds only a reference, so the mixer passed in must outlive this object. Each call is recorded
  // first and then forwarded unchanged.
  explicit RecordingTee(engine::AudioMixer& out) : out_(out) {}
  void Play(const engine::AudioPlayback& p) override {
    RecordingMixer::Play(p);
    out_.Play(p);
  }
  void Stop(uint64_t id) override {
    RecordingMixer::Stop(id);
    out_.Stop(id);
  }
  void SetPaused(bool paused) override {
    RecordingMixer::SetPaused(paused);
    out_.SetPaused(paused);
  }
  void SetMasterVolume(float volume) override {
    RecordingMixer::SetMasterVolume(volume);
    out_.SetMasterVolume(volume);
  }

 private:
  engine::AudioMixer& out_;
};

}  // namespace

bool HasDisplay() {
  // One of the three is enough, but a variable that is set to an empty string does not count.
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// Process-wide services of a windowed run, put back when it ends.
struct Frontend::Services {
  // Members go in reverse order of declaration: `recorded` refers to `mixer`, so it has to stay
  // below it.
  SdlMixer mixer;
  std::optional<RecordingTee> recorded;  // over `mixer`, when sounds are written down
  engine::DesktopVibrator vibrator;
  // After the back ends it points at, so it lets go of them first.
  std::optional<engine::Session> session;
  std::map<SDL_FingerID, int> fingers;
#if defined(DRIFTWOOD_INSPECTOR) && !defined(__EMSCRIPTEN__)
  std::unique_ptr<DevTools> inspector;
#endif
};

Frontend::Frontend(WindowOptions options) : options_(std::move(options)) {}

Frontend::~Frontend() {
  // The game quits while its session and window still exist. The inspector goes before the window,
  // because its shutdown needs the GL context; the session was closed before either of them.
  Quit();
  if (services_ && services_->session) services_->session->Close(false);
#if defined(DRIFTWOOD_INSPECTOR) && !defined(__EMSCRIPTEN__)
  if (services_) services_->inspector.reset();
#endif
  window_.reset();
  services_.reset();
}

bool Frontend::Start(std::string& error) {
  // Touches arrive as touches only; the mouse is handled on its own.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  window_ = std::make_unique<GameWindow>();
  GameWindow::Options w;
  w.width = options_.width;
  w.height = options_.height;
  w.fullscreen = options_.fullscreen;
  w.worldScaleFloor = options_.worldScaleFloor;
  // Returning here leaves services_ null, which is why the destructor and the small accessors test
  // it.
  if (!window_->Open(w, error)) return false;
  const auto contentDir = ContentDir(options_.run);
  window_->ui().SetFontFolders({contentDir / "fonts"});

  services_ = std::make_unique<Services>();
  services_->mixer.Open();
#if defined(DRIFTWOOD_INSPECTOR) && !defined(__EMSCRIPTEN__)
  // Needs the open window and its context, so it cannot be made any earlier.
  services_->inspector = std::make_unique<DevTools>(window_->window(), window_->context());
#endif
  engine::RunSettings settings;
  settings.seed = options_.run.seed;
  // The window's size, set as it opened; it follows the window from here on.
  settings.screenWidth = engine::Screen::width();
  settings.screenHeight = engine::Screen::height();
  settings.mixer = &services_->mixer;
  // The recorder wraps the real mixer, so sounds are still heard while they are written down;
  // emplace() returns the stored object, whose address stays valid in services_.
  if (options_.recordSounds) settings.mixer = &services_->recorded.emplace(services_->mixer);
  // A vibrator supplied by the caller is not owned here and must outlive the session.
  settings.vibrator = options_.vibrator ? options_.vibrator : &services_->vibrator;
  settings.prefsFile = options_.run.prefsFile.empty()
                           ? engine::PreferenceStore::DefaultPath()
                           : std::filesystem::path(options_.run.prefsFile);
  settings.logEcho = engine::Debug::echo();
  engine::Session& session = services_->session.emplace(settings, RegisterContentTypes);
  // Checked before anything is loaded, so the game does not run on refused preferences;
  // prefsRefused_ lets RunWindow() choose a different exit code.
  if (session.run().prefsResult() == engine::PreferenceStore::OpenResult::Refused) {
    error = engine::PlayerPrefs::store().refusal();
    prefsRefused_ = true;
    return false;
  }
  session.Load(contentDir);
  if (!session.Open(options_.run.scene)) {
    error = "--scene \"" + session.sceneName() + "\" is not a scene of the project";
    return false;
  }
  // As in the headless runner: the game's input for a frame is fed at its start,
  // inside it.
  if (options_.run.autoplay) {
    autoplay_ = std::make_unique<Autoplay>();
    // The callback captures `this` and reads frameDelta_ when it runs, so Frame() has to store the
    // new value before it steps the runtime.
    session.runtime().SetFrameStart(
        [this] { autoplay_->Apply(runtime().scene(), static_cast<float>(frameDelta_)); });
  }
  return true;
}

engine::Runtime& Frontend::runtime() {
  return services_->session->runtime();
}

const engine::Content& Frontend::content() const {
  return services_->session->content();
}

void Frontend::Quit() {
  // Start() can fail at several points, so each stage is tested before runtime() is used. The
  // hasQuit() test matters because RunWindow() quits and the destructor then calls this again.
  if (services_ && services_->session && services_->session->loaded() && !runtime().hasQuit()) {
    runtime().Quit();
  }
}

void Frontend::Handle(const SDL_Event& e) {
  auto& rt = runtime();
  const float h = static_cast<float>(window_->height());
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_->window(), &ww, &wh);
  // Window points to drawable pixels, origin at the bottom left.
  auto point = [&](int x, int y) {
    // In a 400x300 window with 800x600 pixels, a click at (100, 50) becomes (200, 500). The max()
    // avoids a division by zero for a window without size.
    const float sx = static_cast<float>(window_->width()) / static_cast<float>(std::max(ww, 1));
    const float sy = h / static_cast<float>(std::max(wh, 1));
    return engine::Vec2(static_cast<float>(x) * sx, h - static_cast<float>(y) * sy);
  };
  auto finger = [&](SDL_FingerID id) {
    // SDL's finger ids are arbitrary numbers, so each finger that is down gets a small one,
    // starting at 0.
    auto [it, added] = services_->fingers.try_emplace(id, 0);
    if (added) {
      int next = 0;
      for (const auto& [other, n] : services_->fingers) {
        // One above the highest number in use: if 0 and 1 are down and 0 lifts, the next finger
        // becomes 2, so it can't clash with one still held.
        if (other != id) next = std::max(next, n + 1);
      }
      it->second = next;
    }
    return it->second;
  };
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      rt.SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      rt.SetPaused(false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          rt.SetFocused(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          rt.SetFocused(true);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          rt.SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          rt.SetPaused(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Handled before the frame is stepped and drawn, so both already use the new size.
          window_->Resized();
          break;
        default:
          break;
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch positions arrive as 0..1 from the top left: (0.25, 0.25) on 800x600 pixels becomes
      // (200, 450).
      const engine::Vec2 p{e.tfinger.x * static_cast<float>(window_->width()), h - e.tfinger.y * h};
      const int id = finger(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) engine::InputFeed::TouchDown(id, p);
      if (e.type == SDL_FINGERMOTION) engine::InputFeed::TouchMove(id, p);
      if (e.type == SDL_FINGERUP) {
        engine::InputFeed::TouchUp(id);
        // Forgetting the finger frees its number; otherwise the numbers would keep growing with
        // every touch.
        services_->fingers.erase(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      // Drops mouse events that SDL made from touches, which come in as fingers already, and all
      // buttons but the left.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      engine::InputFeed::MouseMove(point(e.button.x, e.button.y));
      engine::InputFeed::TouchDown(kMouseFinger, point(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // Moves the finger to the release point first, since TouchUp() takes no position.
      engine::InputFeed::TouchMove(kMouseFinger, point(e.button.x, e.button.y));
      engine::InputFeed::TouchUp(kMouseFinger);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      engine::InputFeed::MouseMove(point(e.motion.x, e.motion.y));
      // The finger follows the mouse only while the left button is held; hovering moves just the
      // pointer.
      if (e.motion.state & SDL_BUTTON_LMASK) {
        engine::InputFeed::TouchMove(kMouseFinger, point(e.motion.x, e.motion.y));
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      engine::Key key;
      // Repeats are dropped, so a held key gives one KeyDown. The test also keeps `key` from being
      // read when MapKey() has not set it.
      if (e.key.repeat || !MapKey(e.key.keysym.scancode, key)) break;
      if (e.type == SDL_KEYDOWN) {
        engine::InputFeed::KeyDown(key);
        if (key == engine::Key::Escape) {
          // Escape closes one window per press, the topmost; the key itself has already been
          // passed to the game.
          if (engine::Window* top = TopWindow(rt.scene())) top->TurnOff();
        }
      } else {
        engine::InputFeed::KeyUp(key);
      }
      break;
    }
    default:
      break;
  }
}

bool Frontend::Frame(double deltaSeconds) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
#if defined(DRIFTWOOD_INSPECTOR) && !defined(__EMSCRIPTEN__)
    // An event the inspector takes never reaches Handle(), so typing in one of its fields does not
    // steer the game.
    if (services_->inspector->Handle(e)) continue;
#endif
    Handle(e);
  }
  // A closed window ends the run before another step is made.
  if (closed_) return false;
  engine::Runtime& rt = runtime();
  frameDelta_ = deltaSeconds;
  rt.Step(deltaSeconds);
  // The order matters: the scene first, the inspector on top of it, and only then Present(), which
  // shows both.
  window_->Draw(rt.scene());
#if defined(DRIFTWOOD_INSPECTOR) && !defined(__EMSCRIPTEN__)
  services_->inspector->Draw(rt.scene(), services_->session->content(), deltaSeconds,
                             gl::stats().drawCalls);
#endif
  window_->Present();
  // A game that quits during the step still has that last frame shown.
  return !closed_ && !rt.hasQuit();
}

const engine::RecordingMixer* Frontend::sounds() const {
  return services_ && services_->recorded ? &*services_->recorded : nullptr;
}

bool Frontend::inspectorOpen() const {
#if defined(DRIFTWOOD_INSPECTOR) && !defined(__EMSCRIPTEN__)
  return services_ && services_->inspector && services_->inspector->open();
#else
  return false;
#endif
}

void Frontend::Inspect(engine::GameObject* object) {
#if defined(DRIFTWOOD_INSPECTOR) && !defined(__EMSCRIPTEN__)
  // The pointer is kept as it is; the inspector drops it in Draw() if the scene no longer lists
  // the object.
  if (services_ && services_->inspector) services_->inspector->Select(object);
#else
  (void)object;
#endif
}

int RunWindow(const WindowOptions& o, std::ostream& out, std::ostream& err) {
  (void)out;
  // Declared outside the try block, so it still exists while a content error is reported and is
  // destroyed on return.
  Frontend frontend(o);
  try {
    std::string error;
    if (!frontend.Start(error)) {
      err << "driftwood: " << error << "\n";
      return frontend.prefsRefused() ? kExitBadCommandLine : kExitNoDisplay;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    // Without a given frame count the loop runs until Frame() returns false.
    for (int frame = 0; !o.framesGiven || frame < o.run.frames; ++frame) {
      const Uint64 now = SDL_GetPerformanceCounter();
      const double delta = static_cast<double>(now - last) / static_cast<double>(frequency);
      last = now;
      // The first frame has nothing to measure from, so it is given a sixtieth of a second; later
      // ones get the real time since the previous frame began, including any delay.
      if (!frontend.Frame(frame == 0 ? 1.0 / 60.0 : delta)) break;
      // Without vertical sync (or with a display that ignores it) keep to about 60 frames.
      const double spent =
          static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
      // SDL_Delay takes whole milliseconds and the cast rounds down: after 4 ms of work, 12.67 ms
      // remain and it waits 12. Frames that took longer than a sixtieth don't wait at all.
      if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    }
    // Comes before the check below, so that a save failing during shutdown is noticed as well.
    frontend.Quit();
    // As the headless runner does: progress that is not on disk is no success.
    if (const std::string saveError = engine::PlayerPrefs::store().lastSaveError();
        !saveError.empty()) {
      err << "driftwood: progress not saved: " << saveError << "\n";
      return kExitNotSaved;
    }
    return kExitOk;
  } catch (const engine::ContentError& e) {
    err << "driftwood: bad content: " << e.what() << "\n";
    return kExitBadContent;
  }
}

int RunScreenshot(const WindowOptions& o, std::ostream& out, std::ostream& err) {
  // Engine frames are matched against this number below, so it has to name a frame that can be
  // reached.
  if (o.run.frames < 1) {
    err << "driftwood: --screenshot needs --frames N with N at least 1 (the frame to draw)\n";
    return kExitBadCommandLine;
  }
  // No display needed: SDL draws into an EGL buffer.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // The window lives in this function, because the callback draws through it during the whole of
  // RunHeadless().
  GameWindow window;
  GameWindow::Options w;
  w.width = o.width;
  w.height = o.height;
  w.resizable = false;
  std::string error;
  if (!window.Open(w, error)) {
    err << "driftwood: --screenshot: " << error << "\n";
    return kExitFailed;
  }
  window.ui().SetFontFolders({ContentDir(o.run) / "fonts"});
  HeadlessOptions run = o.run;
  // The run is told the size the window really has, so the UI is laid out for the pixels it is
  // drawn into.
  run.screenWidth = window.width();
  run.screenHeight = window.height();
  bool written = false;
  run.afterFrame = [&](engine::Runtime& runtime) -> std::string {
    // Only the wanted frame is drawn; the earlier ones are stepped without rendering.
    if (engine::Time::frameCount() != o.run.frames) return "";
    window.Draw(runtime.scene());
    // Marks that the frame was reached, whether or not saving works, so the message below is kept
    // for runs that ended too soon.
    written = true;
    return window.SaveScreenshot(o.screenshot);
  };
  const int status = RunHeadless(run, out, err);
  // A failed run keeps its own exit code, and the check for a missing frame applies only to runs
  // that ended well.
  if (status != kExitOk) return status;
  if (!written) {
    err << "driftwood: --screenshot: the run ended before frame " << o.run.frames
        << " (the script quits earlier)\n";
    return kExitFailed;
  }
  out << "Screenshot of frame " << o.run.frames << " (" << window.width() << "x" << window.height()
      << ") written to " << o.screenshot << "\n";
  return kExitOk;
}

}  // namespace driftwood
