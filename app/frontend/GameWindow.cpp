#include "app/frontend/GameWindow.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/frontend/SceneRenderer.h"
#include "app/frontend/UiRenderer.h"
#include "app/frontend/WorldTarget.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"

namespace driftwood {

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() {
  if (context_) {
    SDL_GL_MakeCurrent(window_, context_);
    ui_.reset();
    scene_.reset();
    world_.reset();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::Open(const Options& o, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  SetWorldScaleFloor(o.worldScaleFloor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the ground's shadows
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             o.width, o.height, flags);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // Vertical sync where there is a display; the offscreen driver ignores it.
  SDL_GL_SetSwapInterval(1);
  scene_ = std::make_unique<SceneRenderer>();
  ui_ = std::make_unique<UiRenderer>();
  if (!scene_->Init(error) || !ui_->Init(error)) {
    error = "cannot build the renderer: " + error;
    return false;
  }
  world_ = std::make_unique<WorldTarget>();
  if (std::string why; !world_->Init(why)) {
    engine::Debug::Log("No edge smoothing: " + why);
    world_.reset();
  }
  Resized();
  return true;
}

void GameWindow::Resized() {
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  if (width_ < 1 || height_ < 1) SDL_GetWindowSize(window_, &width_, &height_);
  engine::Screen::SetSize(std::max(width_, 1), std::max(height_, 1));
}

namespace {
constexpr double kBudgetMs = 1000.0 / 30.0;  // 30 frames a second
}  // namespace

bool GameWindow::overBudgetAtFloor() const {
  return worldScale_ <= worldScaleFloor_ && frameMs_ > kBudgetMs * 0.95;
}

void GameWindow::SetWorldScaleFloor(float floor) {
  worldScaleFloor_ = std::clamp(floor, 0.25f, 1.0f);
  worldScale_ = std::max(worldScale_, worldScaleFloor_);
}

void GameWindow::AdaptWorldScale() {
  const Uint64 now = SDL_GetPerformanceCounter();
  if (lastDraw_ != 0 && worldScaleFloor_ < 1.0f) {
    const double ms = static_cast<double>(now - lastDraw_) * 1e3 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    // A long pause (a hidden tab) says nothing about the frame.
    if (ms < 500.0) frameMs_ = frameMs_ == 0.0 ? ms : frameMs_ * 0.9 + ms * 0.1;
    // Fill cost goes with the pixels, the square of the scale: step down fast
    // when over budget, back up slowly with room to spare.
    if (frameMs_ > kBudgetMs * 0.95) {
      worldScale_ = std::max(worldScaleFloor_, worldScale_ * 0.95f);
    } else if (frameMs_ < kBudgetMs * 0.6) {
      worldScale_ = std::min(1.0f, worldScale_ + 0.01f);
    }
  }
  lastDraw_ = now;
}

void GameWindow::Draw(engine::Scene& scene) {
  gl::stats().drawCalls = 0;
  AdaptWorldScale();
  const int w = std::max(1, static_cast<int>(static_cast<float>(width_) * worldScale_ + 0.5f));
  const int h = std::max(1, static_cast<int>(static_cast<float>(height_) * worldScale_ + 0.5f));
  if (world_ && world_->Begin(w, h)) {
    scene_->DrawWorld(scene, w, h);
    // The renderer's threads fill the world's pixels while the UI is laid out.
    glFlush();
    // An unchanged UI is put back in the pass that copies the world onto the
    // screen: one pass over the screen's pixels instead of two.
    if (ui_->Layout(scene, width_, height_)) {
      ui_->ComposeOverWorld(world_->picture(), w, h, width_, height_);
    } else {
      world_->Finish(width_, height_);
      ui_->DrawLaidOut(width_, height_);
    }
  } else {
    scene_->DrawWorld(scene, width_, height_);
    ui_->Draw(scene, width_, height_);
  }
  scene_->DrawInsets(scene, width_, height_);
}

void GameWindow::Present() {
  SDL_GL_SwapWindow(window_);
}

std::string GameWindow::SaveScreenshot(const std::string& file) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width_) * height_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (glGetError() != GL_NO_ERROR) return "cannot read the picture back from OpenGL";
  // GL's rows go up from the bottom; PNG's go down. Opaque, as the screen shows it.
  std::vector<unsigned char> flipped(pixels.size());
  const size_t row = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) {
    std::copy_n(&pixels[static_cast<size_t>(height_ - 1 - y) * row], row, &flipped[y * row]);
  }
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  if (!stbi_write_png(file.c_str(), width_, height_, 4, flipped.data(), static_cast<int>(row))) {
    return "cannot write the picture to \"" + file + "\"";
  }
  return "";
}

}  // namespace driftwood
