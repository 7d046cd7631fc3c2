#pragma once
// The game's window: an SDL window with an OpenGL ES 3.0 context, and the
// renderers that draw a scene into it (the world, the UI canvas over it, then
// inset cameras). Under SDL's offscreen driver the same code draws into an EGL
// buffer with no display, for screenshots.

#include <memory>
#include <string>

#include "app/frontend/Gl.h"

namespace engine {
class Scene;
}

namespace driftwood {

class SceneRenderer;
class UiRenderer;
class WorldTarget;

class GameWindow {
 public:
  struct Options {
    int width = 540;  // window points; the drawable may have more pixels
    int height = 960;
    bool fullscreen = false;
    bool resizable = true;
    std::string title = "Driftwood";
    // Below 1, the world's resolution follows the frame time between this share
    // of the drawable's and all of it, holding 30 frames a second.
    float worldScaleFloor = 1.0f;
  };

  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Starts SDL video, opens the window and its context and builds the
  // renderers. False with a message when any of it fails.
  bool Open(const Options& options, std::string& error);

  // The drawable's size in pixels; also the engine's Screen size.
  int width() const { return width_; }
  int height() const { return height_; }
  // Re-reads the drawable size after a resize and passes it to the engine.
  void Resized();

  // Draws the scene: world, UI, insets. Does not present.
  void Draw(engine::Scene& scene);
  void Present();
  // Writes what was drawn last as a PNG. Empty on success, else the fault.
  std::string SaveScreenshot(const std::string& file);

  SDL_Window* window() const { return window_; }
  SDL_GLContext context() const { return context_; }
  UiRenderer& ui() { return *ui_; }
  // The share of the drawable's width and height the world is drawn at now.
  float worldScale() const { return worldScale_; }
  // The world at its lowest share and the frames still over their budget: only
  // fewer screen pixels would help.
  bool overBudgetAtFloor() const;
  // A new lowest share (the drawable's pixels per point changed); the world is
  // drawn at least at it from the next frame.
  void SetWorldScaleFloor(float floor);

 private:
  void AdaptWorldScale();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool videoStarted_ = false;
  int width_ = 0, height_ = 0;
  float worldScaleFloor_ = 1.0f, worldScale_ = 1.0f;
  Uint64 lastDraw_ = 0;   // performance counter at the last Draw
  double frameMs_ = 0.0;  // smoothed time between draws
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<WorldTarget> world_;  // null: the world straight onto the screen
};

}  // namespace driftwood
