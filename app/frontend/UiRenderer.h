#pragma once
// Draws the UI canvases over the world, in their sorting order and, inside each,
// in hierarchy order (later siblings and children on top), as EventSystem hits
// them. Images: a sprite or an icon glyph tinted by the colour, or a rounded
// panel of that colour (a round one for a square button); fills cut from the
// left, the bottom or clockwise from the top; a radial fill without a sprite is
// a ring. Buttons sink while pressed and fade when not interactable. Texts wrap
// inside their rectangle and take their alignment. Scroll views clip their
// content. One batch per texture, clip and shader change.
//
// An unchanged UI is not drawn again: the quads are still laid out every frame
// (cheap), and when they match the last frame's the UI is drawn once into a
// picture of its own, which later frames copy onto the screen over only the
// tiles it covers. Whatever changes what is drawn (a label's text, an image,
// a colour, an object shown or hidden, a moved rectangle, a pressed button,
// the screen's size) changes the quads, so nothing stale is shown; a UI that
// changes every frame is drawn straight onto the screen as before.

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
  // Draw in two steps, so that an unchanged UI can be put back in the same pass
  // as the world: Layout lays the quads out and, when they match the last
  // frame's, brings the picture up to date and returns true; DrawLaidOut then
  // draws them over what the screen holds, or ComposeOverWorld (only after a
  // true) draws the whole screen from `world`, the world's picture of
  // `worldWidth` x `worldHeight`, smoothed as WorldTarget::Finish does, with the
  // UI's picture over it.
  bool Layout(engine::Scene& scene, int width, int height);
  void DrawLaidOut(int width, int height);
  void ComposeOverWorld(GLuint world, int worldWidth, int worldHeight, int width, int height);
  // How many frames drew the UI's quads (onto the screen or into its picture).
  int redraws() const { return redraws_; }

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
  // Within `region` when given (the picture's tiles being redrawn).
  void DrawBatches(int width, int height, const engine::Rect* region = nullptr);
  bool SameAsLastFrame(int width, int height) const;
  // The picture of `width` x `height` pixels and its frame buffer; false when refused.
  bool PictureOf(int width, int height);
  // Sorts the 32-pixel tiles by what this frame's quads leave of the world in
  // them, into copy_, solid_ and bare_, and hashes each tile's quads into tiles_.
  void CoverTiles(int width, int height);
  // Brings the picture up to date with this frame's quads: only the tiles
  // whose quads changed since it was last drawn are drawn again.
  void Capture(int width, int height);
  void DrawRectangles(const std::vector<float>& corners);
  void PutPictureBack(int width, int height);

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

  std::vector<Vertex> lastVertices_;
  std::vector<Batch> lastBatches_;
  int lastWidth_ = 0, lastHeight_ = 0;
  GLuint copyProgram_ = 0, copyVao_ = 0, copyVbo_ = 0;
  GLuint composeProgram_ = 0, smoothProgram_ = 0;  // tiles with UI, without
  GLuint picture_ = 0, pictureBuffer_ = 0;
  int pictureWidth_ = 0, pictureHeight_ = 0;
  bool pictureRefused_ = false;
  bool captured_ = false;               // picture_ holds lastVertices_ drawn
  std::vector<float> copy_;             // corners of the tiles with UI over the world, pixels
  std::vector<float> solid_;            // ... of those the UI hides the world in
  std::vector<float> bare_;             // ... of the tiles without UI
  std::vector<engine::Rect> opaque_;    // this frame's, where an opaque panel hides all under it
  static constexpr int kTile = 32;      // pixels
  int tileColumns_ = 0;                 // tiles_ per row
  std::vector<uint64_t> tiles_;         // this frame's quads in each tile, hashed
  std::vector<uint64_t> pictureTiles_;  // ... as the picture holds them (empty: nothing held)
  bool same_ = false;  // Layout found the quads unchanged and the picture up to date
  int redraws_ = 0;
};

}  // namespace driftwood
