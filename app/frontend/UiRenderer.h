#pragma once
// Draws the UI canvases over the world, in their sorting order and, inside each,
// in hierarchy order (later siblings and children on top), as EventSystem hits
// them. Images: a sprite or an icon glyph tinted by the colour, or a rounded
// panel of that colour (a round one for a square button); fills cut from the
// left, the bottom or clockwise from the top; a radial fill without a sprite is
// a ring. Buttons sink while pressed and fade when not interactable. Texts wrap
// inside their rectangle and take their alignment. Scroll views clip their
// content. One batch per texture, clip and shader change.

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/frontend/Fonts.h"
#include "app/frontend/Gl.h"
#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class Scene;
class Sprite;
class Transform;
class Image;
class Text;
}  // namespace engine

namespace driftwood {

class UiRenderer {
 public:
  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool Init(std::string& error);
  // Where fonts are looked for before the system's folders (the content's fonts/).
  void SetFontFolders(std::vector<std::filesystem::path> folders);
  void Draw(engine::Scene& scene, int width, int height);

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float lx, ly;        // pixels from the shape's centre
    float hw, hh;        // the shape's half size, pixels
    float radius, fill;  // corner radius (or ring width), radial fill 0..1
    float mode, pad;
  };
  enum Mode { kTexture = 0, kAlpha = 1, kPanel = 2, kRing = 3 };
  struct Batch {
    GLuint texture;
    engine::Rect clip;
    int program;  // programs_' index
    size_t first, count;
  };

  void DrawNode(engine::Transform& node, engine::Rect clip, float alpha);
  void DrawImage(const engine::Image& image, engine::Rect rect, engine::Rect clip, float alpha,
                 bool pressed, bool dimmed, float scale);
  void DrawText(const engine::Text& text, engine::Rect rect, engine::Rect clip, float scale,
                float alpha);
  void Quad(engine::Rect r, float u0, float v0, float u1, float v1, engine::Color c, Mode mode,
            GLuint texture, engine::Rect clip, float radius = 0.0f, float fill = 1.0f,
            engine::Rect shape = {});
  GLuint TextureOf(const engine::Sprite& sprite);

  // By mode, then again for a radial fill.
  static constexpr int kPrograms = 8;
  std::array<GLuint, kPrograms> programs_{};
  GLuint vao_ = 0, vbo_ = 0, white_ = 0;
  Fonts fonts_;
  bool fontsLoaded_ = false;
  std::map<const engine::Sprite*, GLuint> textures_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  int width_ = 0, height_ = 0;
  bool inJoystick_ = false;
};

}  // namespace driftwood
