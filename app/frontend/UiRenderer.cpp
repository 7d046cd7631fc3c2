/*
 * Turns the scene's canvases into textured quads and puts them on the screen, redrawing as little
 * as it can. Layout walks the hierarchy, fills the vertex, batch and opaque lists, and compares
 * them with the previous frame's. A changed UI is drawn directly; an unchanged one is captured
 * once into an offscreen picture that later frames reuse. Init must succeed first, and Layout must
 * run before DrawLaidOut or ComposeOverWorld, the latter only when Layout returned true, since it
 * relies on the picture and tile lists made by Capture. Coordinates are pixels with y growing up.
 */
#include "app/frontend/UiRenderer.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/frontend/shaders/ComposeFragment.glsl.h"
#include "app/frontend/shaders/ComposeVertex.glsl.h"
#include "app/frontend/shaders/EdgeFragment.glsl.h"
#include "app/frontend/shaders/UiCopyFragment.glsl.h"
#include "app/frontend/shaders/UiCopyVertex.glsl.h"
#include "app/frontend/shaders/UiFragment.glsl.h"
#include "app/frontend/shaders/UiVertex.glsl.h"
#include "engine/log/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"

namespace driftwood {

namespace {

using engine::Color;
using engine::Rect;

// Rectangles that do not meet give a zero size, never a negative one, so callers test only width
// and height.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Alpha is left as it is, so a darkened colour stays as opaque as before.
Color Scaled(Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

// Lines of `text` broken at newlines and, where a line is wider than `width`,
// at the last space that fits.
std::vector<std::string> Wrap(const Fonts& fonts, const Fonts::Page& page, float k,
                              const std::string& text, float width) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The comparison includes the end, so a trailing newline yields a last empty line: "a\n" gives
  // "a" and "". Empty text gives one empty line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string rest = text.substr(start, end - start);
    // Half a pixel of slack keeps rounding from breaking a line that just fits.
    while (!rest.empty() && fonts.Width(page, rest) * k > width + 0.5f) {
      size_t cut = rest.size();
      size_t space = std::string::npos;
      // Tries the spaces from the right. At 10 pixels a character and a width of 100, "hello big
      // world" is cut at the second space: "hello big" takes 90, and "world" goes round again.
      while ((space = rest.rfind(' ', cut - 1)) != std::string::npos && space > 0) {
        if (fonts.Width(page, rest.substr(0, space)) * k <= width + 0.5f) break;
        cut = space;
      }
      if (space == std::string::npos || space == 0) break;  // one long word: let it run over
      lines.push_back(rest.substr(0, space));
      rest = rest.substr(space + 1);
    }
    lines.push_back(rest);
    start = end + 1;
  }
  return lines;
}

}  // namespace

// Needs the GL context still current. Names that are still 0, from an Init that failed or a sprite
// that did not decode, are ignored by the glDelete calls.
UiRenderer::~UiRenderer() {
  for (GLuint p : programs_) glDeleteProgram(p);
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteTextures(1, &white_);
  for (auto& [sprite, texture] : textures_) glDeleteTextures(1, &texture);
  for (GLuint p : {copyProgram_, composeProgram_, smoothProgram_}) glDeleteProgram(p);
  glDeleteVertexArrays(1, &copyVao_);
  glDeleteBuffers(1, &copyVbo_);
  glDeleteFramebuffers(1, &pictureBuffer_);
  glDeleteTextures(1, &picture_);
}

void UiRenderer::SetFontFolders(std::vector<std::filesystem::path> folders) {
  fonts_.SetSearchFolders(std::move(folders));
}

bool UiRenderer::Init(std::string& error) {
  // One variant per mode, with or without a radial cut: the software renderer
  // runs every branch of a shader for every pixel, so a panel must not pay for a
  // texture lookup nor a label for the ring's arithmetic.
  for (int i = 0; i < kPrograms; ++i) {
    // The index encodes the variant: the remainder by 4 is the mode, and 4 or more adds the radial
    // cut. Quad picks its program by the same sum, so the two must change together.
    const std::string fragment = "#define MODE " + std::to_string(i % 4) + "\n" +
                                 (i >= 4 ? "#define RADIAL\n" : "") + shaders::kUiFragment;
    if (!(programs_[i] = gl::Program(shaders::kUiVertex, fragment.c_str(), error))) return false;
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Vertex is sixteen floats read as four vec4 attributes: position and texture coordinates,
  // colour, offset from the shape's centre with its half size, then radius, fill and mode. A
  // changed Vertex needs changes here and in Quad.
  for (GLuint a = 0; a < 4; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(a * 4 * sizeof(float)));
  }
  if (!(copyProgram_ = gl::Program(shaders::kUiCopyVertex, shaders::kUiCopyFragment, error)) ||
      !(composeProgram_ = gl::Program(shaders::kComposeVertex, shaders::kComposeFragment, error)) ||
      !(smoothProgram_ = gl::Program(shaders::kComposeVertex, shaders::kEdgeFragment, error))) {
    return false;
  }
  gl::PointArray(copyVao_, copyVbo_);
  glBindVertexArray(0);
  // One white texel stands in where a quad has no image, so panels and rings share a texture and
  // can share a batch.
  const unsigned char white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

GLuint UiRenderer::TextureOf(const engine::Sprite& sprite) {
  // Sprites are keyed by address and a failure is stored as well, so a file is decoded, or its
  // error logged, once.
  if (auto it = textures_.find(&sprite); it != textures_.end()) return it->second;
  GLuint texture = 0;
  int w = 0, h = 0, n = 0;
  unsigned char* pixels =
      sprite.file().empty() ? nullptr : stbi_load(sprite.file().string().c_str(), &w, &h, &n, 4);
  if (pixels) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    stbi_image_free(pixels);
  } else if (!sprite.file().empty()) {
    engine::Debug::Log("Sprite \"" + sprite.name() +
                       "\" cannot be decoded: " + stbi_failure_reason());
  }
  textures_[&sprite] = texture;  // 0: drawn as a plain rectangle from now on
  return texture;
}

// Appends one quad, joining the last batch when it can. The rectangle r is what gets drawn; shape
// is the full outline that the corner and ring arithmetic refers to, and defaults to r. A
// part-filled bar passes both, so its corners stay where the full bar has them.
void UiRenderer::Quad(Rect r, float u0, float v0, float u1, float v1, Color c, Mode mode,
                      GLuint texture, Rect clip, float radius, float fill, Rect shape) {
  if (r.width <= 0.0f || r.height <= 0.0f || c.a <= 0.0f) return;
  if (shape.width <= 0.0f) shape = r;
  // Used to drop hidden quads and to record opaque areas. The vertices keep their full size, and
  // the scissor in DrawBatches does the cutting.
  const Rect visible = Intersect(r, clip);
  if (visible.width <= 0.0f || visible.height <= 0.0f) return;
  const int program = static_cast<int>(mode) + (fill < 0.9999f ? 4 : 0);
  // Only the last batch may grow. Joining an earlier one would move this quad beneath things
  // already placed over it, as the order of the list is the painting order.
  if (batches_.empty() || batches_.back().texture != texture || !(batches_.back().clip == clip) ||
      batches_.back().program != program) {
    batches_.push_back({texture, clip, program, vertices_.size(), 0});
  }
  const engine::Vec2 centre = shape.center();
  const float hw = shape.width * 0.5f, hh = shape.height * 0.5f;
  auto v = [&](float x, float y, float u, float vv) {
    return Vertex{x,   y,   u,      vv,           c.r,
                  c.g, c.b, c.a,    x - centre.x, y - centre.y,
                  hw,  hh,  radius, fill,         static_cast<float>(mode),
                  0.0f};
  };
  // Screen y grows up; texture rows go down: the top edge takes v0.
  const Vertex bl = v(r.x, r.y, u0, v1), br = v(r.x + r.width, r.y, u1, v1);
  const Vertex tr = v(r.x + r.width, r.y + r.height, u1, v0), tl = v(r.x, r.y + r.height, u0, v0);
  // CoverTiles rebuilds the rectangle from the first and third vertex, so bottom left and top
  // right must keep these places.
  vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
  batches_.back().count += 6;
  // An opaque panel hides what is under it inside its rounded corners.
  if (mode == kPanel && program == kPanel && c.a >= 0.999f) {
    // The inset leaves out the curved corners and one pixel of softened edge. A 200 by 100 panel
    // with radius 28 hides 142 by 42 pixels; a round button ends up with a negative size, which
    // Intersect turns into nothing.
    const float inset = radius + 1.0f;
    const Rect inner{shape.x + inset, shape.y + inset, shape.width - 2.0f * inset,
                     shape.height - 2.0f * inset};
    const Rect hidden = Intersect(visible, inner);
    if (hidden.width > 0.0f && hidden.height > 0.0f) opaque_.push_back(hidden);
  }
}

// Picks one of four looks: a glyph icon, a decoded sprite, a radial ring or a rounded panel. Press
// and dim effects are applied first, so each look gets them.
void UiRenderer::DrawImage(const engine::Image& image, Rect rect, Rect clip, float alpha,
                           bool pressed, bool dimmed, float scale) {
  Color c = image.color;
  c.a *= alpha;
  if (pressed) {
    c = Scaled(c, 0.8f);
    // Sink: a little smaller about the centre.
    const float dx = rect.width * 0.03f, dy = rect.height * 0.03f;
    // A button 100 pixels wide loses 3 on each side and is drawn 94 wide.
    rect = {rect.x + dx, rect.y + dy, rect.width - 2 * dx, rect.height - 2 * dy};
  }
  if (dimmed) {
    const float grey = (c.r + c.g + c.b) / 3.0f;
    // Moves each channel 60% of the way to the average: pure red (1, 0, 0) becomes (0.6, 0.2,
    // 0.2), at 60% of its alpha.
    c = {glm::mix(c.r, grey, 0.6f), glm::mix(c.g, grey, 0.6f), glm::mix(c.b, grey, 0.6f),
         c.a * 0.6f};
  }
  // Taken after the sink but before the fill cuts rect down, so it remains the outline of the full
  // image.
  const Rect shape = rect;
  float u1 = 1.0f, v0 = 0.0f, radial = 1.0f;
  if (image.type == engine::ImageType::Filled) {
    const float f = image.shownFill();
    switch (image.fillMethod) {
      case engine::FillMethod::Horizontal:
        rect.width *= f;
        // The texture is cut with the rectangle instead of squeezed into it: a fill of 0.25 on a
        // 200 pixel bar draws 50 pixels showing the left quarter.
        u1 = f;
        break;
      case engine::FillMethod::Vertical:
        rect.height *= f;
        // The bar grows from the bottom, and v0 belongs to the top edge. A fill of 0.25 therefore
        // starts at 0.75 and shows the lowest quarter of the image.
        v0 = 1.0f - f;
        break;
      case engine::FillMethod::Radial360:
        radial = f;
        if (f <= 0.0f) return;
        break;
    }
  }
  const engine::Sprite* sprite = image.sprite;
  if (sprite && !sprite->glyph().empty()) {
    // An icon: the font's square glyph, as large as fits, centred.
    const float side = std::min(rect.width, rect.height);
    const auto* icon = fonts_.IconFor(sprite->glyph(), static_cast<int>(std::lround(side)));
    if (!icon) return;
    const Rect square{rect.x + (rect.width - side) * 0.5f, rect.y + (rect.height - side) * 0.5f,
                      side, side};
    Quad(square, 0, 0, 1, 1, c, kAlpha, icon->texture, clip, 0, radial, square);
    return;
  }
  if (sprite) {
    // A sprite without a usable texture falls through and is drawn as a ring or panel in the
    // image's colour.
    if (GLuint texture = TextureOf(*sprite)) {
      Quad(rect, 0.0f, v0, u1, 1.0f, c, kTexture, texture, clip, 0, radial, shape);
      return;
    }
  }
  if (image.type == engine::ImageType::Filled &&
      image.fillMethod == engine::FillMethod::Radial360) {
    const float outer = std::min(shape.width, shape.height) * 0.5f;
    // The radius argument carries 28% of the outer radius here, at least 2 pixels: an outer radius
    // of 50 gives 14.
    Quad(shape, 0, 0, 1, 1, c, kRing, white_, clip, std::max(2.0f, outer * 0.28f), radial, shape);
    return;
  }
  // A panel: rounded corners, round when it is a square button; none when it
  // covers the screen's width (a backdrop).
  const bool backdrop = shape.width >= static_cast<float>(width_) * 0.98f;
  // A button counts as square when its sides differ by less than 3% of its width: 100 by 98 is
  // round, 100 by 96 is not.
  const bool round = inJoystick_ || (image.GetComponent<engine::Button>() &&
                                     std::fabs(shape.width - shape.height) < 0.03f * shape.width);
  // The cap at half the shorter side keeps the corners of a thin bar from overlapping.
  float radius =
      backdrop ? 0.0f : std::min(28.0f * scale, std::min(shape.width, shape.height) * 0.5f);
  if (round) radius = shape.width * 0.5f;
  const bool raised =
      !backdrop && c.a > 0.5f &&
      (image.GetComponent<engine::Button>() || image.GetComponent<engine::Window>());
  // The shadow is added before the panel so that it lies beneath. A pressed button has none, which
  // together with the shrinking makes it look pushed in.
  if (raised && !pressed) {
    // The art direction's #263238 shadow under panels and buttons.
    const float drop = std::max(2.0f, 10.0f * scale);
    Rect s = shape;
    s.y -= drop;
    Quad(s, 0, 0, 1, 1, {0.149f, 0.196f, 0.220f, 0.35f * c.a}, kPanel, white_, clip, radius, radial,
         s);
  }
  // The cut rectangle is drawn against the full shape, so a half-filled bar is rounded only at the
  // ends the full bar has.
  Quad(rect, 0, 0, 1, 1, c, kPanel, white_, clip, radius, radial, shape);
}

void UiRenderer::DrawText(const engine::Text& text, Rect rect, Rect clip, float scale,
                          float alpha) {
  if (text.text.empty() || !fontsLoaded_) return;
  const float px = static_cast<float>(text.fontSize) * scale;
  if (px < 1.0f) return;
  const Fonts::Page& page = fonts_.PageFor(static_cast<int>(std::lround(px)));
  // Pages are asked for at whole pixel sizes, and k makes up the rest: 22.4 wanted from a page of
  // 22 gives about 1.018. Every font measure below is multiplied by it.
  const float k = px / static_cast<float>(page.pixelSize);
  const auto lines = Wrap(fonts_, page, k, text.text, rect.width);
  const float lineHeight = (page.ascent - page.descent + page.lineGap) * k;
  // The gap after the last line is taken off, or centred and bottom-aligned text would sit too
  // high.
  const float block = lineHeight * static_cast<float>(lines.size()) - page.lineGap * k;
  // The alignment value is read as a three by three grid, row by row: 5 is column 2 and row 1, the
  // middle right. The order of the enumerators has to match.
  const int a = static_cast<int>(text.alignment);
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  float top = rect.y + rect.height;
  // The top of the block, not its middle: a block of 40 in a rectangle 100 high starts at 70 and
  // ends at 30.
  if (row == 1) top = rect.y + (rect.height + block) * 0.5f;
  if (row == 2) top = rect.y + block;
  Color c = text.color;
  c.a *= alpha;
  const bool light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.6f;
  const float shadow = std::max(1.0f, px / 16.0f);
  // Dark text skips the shadow pass. The whole shadow goes first, so no letter's shadow falls on
  // its neighbour.
  for (int pass = light ? 0 : 1; pass < 2; ++pass) {
    // A soft dark copy under light text keeps it readable over the island.
    const Color colour = pass == 0 ? Color{0.149f, 0.196f, 0.220f, c.a * 0.45f} : c;
    const float ox = pass == 0 ? shadow : 0.0f, oy = pass == 0 ? -shadow : 0.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
      const float w = fonts_.Width(page, lines[i]) * k;
      float pen = rect.x;
      if (column == 1) pen = rect.x + (rect.width - w) * 0.5f;
      if (column == 2) pen = rect.x + rect.width - w;
      const float baseline = top - page.ascent * k - static_cast<float>(i) * lineHeight;
      for (uint32_t cp : Fonts::Decode(lines[i])) {
        const Fonts::Glyph* g = page.Find(cp);
        // A character the page lacks takes no space, as the pen does not move.
        if (!g) continue;
        // Glyph boxes count y downwards from the baseline while the screen counts up, hence the
        // subtraction. With y0 at -10 and y1 at 2, the quad runs from 2 below the baseline to 10
        // above it.
        const Rect q{pen + g->x0 * k + ox, baseline - g->y1 * k + oy, (g->x1 - g->x0) * k,
                     (g->y1 - g->y0) * k};
        Quad(q, g->u0, g->v0, g->u1, g->v1, colour, kAlpha, page.texture, clip);
        pen += g->advance * k;
      }
    }
  }
}

// Draws a node before its children, so children lie on top, in their order. An inactive object
// takes its whole subtree with it, while a disabled RectTransform hides only the node's own image
// and text.
void UiRenderer::DrawNode(engine::Transform& node, Rect clip, float alpha) {
  engine::GameObject& object = node.gameObject();
  if (!object.activeInHierarchy() || object.destroying()) return;
  // A floating stick shows only under the thumb; its parts are round.
  const bool wasInJoystick = inJoystick_;
  if (auto* stick = object.GetComponent<engine::Joystick>(); stick && stick->enabled()) {
    // Returns before inJoystick_ is changed, so there is nothing to restore on this path.
    if (stick->floating && !stick->held()) return;
    inJoystick_ = true;
  }
  if (auto* rt = object.GetComponent<engine::RectTransform>(); rt && rt->enabled()) {
    const Rect rect = rt->ScreenRect();
    const float scale = rt->screenScale().y;
    const auto* button = object.GetComponent<engine::Button>();
    const bool pressed = button && button->enabled() && button->pressed();
    const bool dimmed = button && button->enabled() && !button->interactable;
    if (auto* image = object.GetComponent<engine::Image>(); image && image->enabled()) {
      DrawImage(*image, rect, clip, alpha, pressed, dimmed, scale);
    }
    if (auto* text = object.GetComponent<engine::Text>(); text && text->enabled()) {
      DrawText(*text, rect, clip, scale, dimmed ? alpha * 0.6f : alpha);
    }
    if (auto* scroll = object.GetComponent<engine::ScrollView>(); scroll && scroll->enabled()) {
      // Narrowed after the scroll view's own image and text, so it cuts only the descendants. The
      // clip is passed by value, and siblings keep the wider one.
      clip = Intersect(clip, rect);
    }
  }
  for (engine::Transform* child : node.children()) DrawNode(*child, clip, alpha);
  inJoystick_ = wasInJoystick;
}

// Returns true when the picture holds this frame's UI, so that ComposeOverWorld may be used.
// Making or updating the picture leaves framebuffer 0 bound, so a caller with its own target binds
// it afterwards.
bool UiRenderer::Layout(engine::Scene& scene, int width, int height) {
  width_ = width;
  height_ = height;
  // Loading is tried again on each layout until it succeeds, but the failure is logged once. Until
  // then DrawText returns at once and the rest of the UI still shows.
  if (!fontsLoaded_) {
    std::string error;
    fontsLoaded_ = fonts_.Load(error);
    if (!fontsLoaded_) {
      static bool said = false;
      if (!said) engine::Debug::Log("No UI text: " + error);
      said = true;
    }
  }
  std::vector<engine::Canvas*> canvases;
  for (engine::Canvas* c : scene.FindObjectsOfType<engine::Canvas>()) {
    // Nested canvases are drawn with their parent's hierarchy.
    const engine::Transform* parent = c->transform().parent();
    if (c->enabled() && !(parent && parent->gameObject().GetComponentInParent<engine::Canvas>())) {
      canvases.push_back(c);
    }
  }
  // Stable, so canvases of equal order keep the order in which they were found, rather than
  // swapping places as the sort pleases.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  vertices_.clear();
  batches_.clear();
  opaque_.clear();
  const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
  for (engine::Canvas* canvas : canvases) DrawNode(canvas->transform(), screen, 1.0f);
  const bool same = SameAsLastFrame(width, height);
  if (!same) {
    lastVertices_ = vertices_;
    lastBatches_ = batches_;
    lastWidth_ = width;
    lastHeight_ = height;
    captured_ = false;
  }
  // Changed since the last frame (it may change again): straight onto the screen.
  same_ = same && !vertices_.empty() && PictureOf(width, height);
  if (!same_) return false;
  if (!captured_) {
    Capture(width, height);
    captured_ = true;
  }
  return true;
}

// Brings the picture up to date by comparing the new tile hashes with those it was last drawn
// from, and redraws only the regions that differ.
void UiRenderer::Capture(int width, int height) {
  CoverTiles(width, height);
  const int columns = tileColumns_, rows = static_cast<int>(tiles_.size()) / columns;
  // A new picture holds nothing yet.
  const bool whole = pictureTiles_.size() != tiles_.size();
  // Bands of rows whose changed tiles span the same columns, one rectangle each:
  // a counter that ticks redraws its own few tiles, not the screen.
  std::vector<Rect> regions;
  int bandStart = -1, bandX0 = 0, bandX1 = 0;
  auto closeBand = [&](int endRow) {
    if (bandStart < 0) return;
    regions.push_back({static_cast<float>(bandX0 * kTile), static_cast<float>(bandStart * kTile),
                       static_cast<float>((bandX1 - bandX0) * kTile),
                       static_cast<float>((endRow - bandStart) * kTile)});
    bandStart = -1;
  };
  for (int y = 0; !whole && y < rows; ++y) {
    int x0 = columns, x1 = 0;
    for (int x = 0; x < columns; ++x) {
      const size_t t = static_cast<size_t>(y) * columns + x;
      if (tiles_[t] != pictureTiles_[t]) {
        x0 = std::min(x0, x);
        // The span runs from the first to the last changed tile, and unchanged ones between them
        // are redrawn too.
        x1 = x + 1;
      }
    }
    if (x0 >= x1) {
      closeBand(y);
    } else if (bandStart < 0 || x0 != bandX0 || x1 != bandX1) {
      // Rows 3 and 4 that both change in columns 5 to 6 form one band; a row 5 changed in columns
      // 5 to 9 closes it and starts another.
      closeBand(y);
      bandStart = y;
      bandX0 = x0;
      bandX1 = x1;
    }
  }
  closeBand(rows);
  if (whole) regions = {{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}};
  // The UI can change for one frame and change back; the picture then still holds the right
  // pixels.
  if (regions.empty()) return;
  ++redraws_;
  glBindFramebuffer(GL_FRAMEBUFFER, pictureBuffer_);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  for (const Rect& region : regions) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(region.x), static_cast<GLint>(region.y),
              static_cast<GLsizei>(region.width), static_cast<GLsizei>(region.height));
    // The old pixels must go first, because the batches blend and translucent quads would
    // otherwise build up on their earlier copies. The scissor limits the clear to this region.
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    DrawBatches(width, height, &region);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  pictureTiles_ = tiles_;
}

void UiRenderer::Draw(engine::Scene& scene, int width, int height) {
  Layout(scene, width, height);
  DrawLaidOut(width, height);
}

void UiRenderer::DrawLaidOut(int width, int height) {
  if (same_) {
    PutPictureBack(width, height);
  } else if (!vertices_.empty()) {
    ++redraws_;
    DrawBatches(width, height);
  }
}

// Splits the screen into the three tile lists, which do not overlap, so each pixel is written once
// and blending stays off. The lists and the picture must come from the current layout.
void UiRenderer::ComposeOverWorld(GLuint world, int worldWidth, int worldHeight, int width,
                                  int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // The picture goes on unit 1 first, which leaves unit 0 active at the end, with the world on it.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, picture_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, world);
  for (GLuint program : {smoothProgram_, composeProgram_}) {
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "uScreen"), static_cast<float>(width),
                static_cast<float>(height));
    glUniform2f(glGetUniformLocation(program, "uTexel"), 1.0f / static_cast<float>(worldWidth),
                1.0f / static_cast<float>(worldHeight));
    glUniform1i(glGetUniformLocation(program, "uWorld"), 0);
    glUniform1i(glGetUniformLocation(program, "uPicture"), 1);
    DrawRectangles(program == composeProgram_ ? copy_ : bare_);
  }
  // Where the UI hides the world, only its picture (unblended, as it is opaque).
  glUseProgram(copyProgram_);
  glUniform2f(glGetUniformLocation(copyProgram_, "uScreen"), static_cast<float>(width),
              static_cast<float>(height));
  glUniform1i(glGetUniformLocation(copyProgram_, "uPicture"), 1);
  DrawRectangles(solid_);
}

bool UiRenderer::SameAsLastFrame(int width, int height) const {
  // The counts are compared first, so the loop and the byte comparison below never read past last
  // frame's lists.
  if (width != lastWidth_ || height != lastHeight_ || vertices_.size() != lastVertices_.size() ||
      batches_.size() != lastBatches_.size()) {
    return false;
  }
  for (size_t i = 0; i < batches_.size(); ++i) {
    const Batch &a = batches_[i], &b = lastBatches_[i];
    if (a.texture != b.texture || !(a.clip == b.clip) || a.program != b.program ||
        a.first != b.first || a.count != b.count) {
      return false;
    }
  }
  // Floats only, no padding: bytes compare as values do (a NaN reads changed).
  return vertices_.empty() || std::memcmp(vertices_.data(), lastVertices_.data(),
                                          vertices_.size() * sizeof(Vertex)) == 0;
}

bool UiRenderer::PictureOf(int width, int height) {
  // A refusal is remembered for its size, so an unusable picture is tried and logged once until
  // the size changes.
  if (width == pictureWidth_ && height == pictureHeight_) return !pictureRefused_;
  glDeleteFramebuffers(1, &pictureBuffer_);
  glDeleteTextures(1, &picture_);
  pictureWidth_ = width;
  pictureHeight_ = height;
  picture_ = gl::RenderTexture(width, height, GL_NEAREST);
  pictureTiles_.clear();
  glGenFramebuffers(1, &pictureBuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, pictureBuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
  pictureRefused_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (pictureRefused_) engine::Debug::Log("The UI is drawn every frame: its picture is refused");
  return !pictureRefused_;
}

// Sorts the tiles into bare, covered and solid, hashes what each shows, and turns them into the
// rectangles that the copying and composing methods draw.
void UiRenderer::CoverTiles(int width, int height) {
  // Rounded up, so a partial tile at the right or top edge counts: with tiles of 64, a width of
  // 130 needs 3 columns.
  const int columns = tileColumns_ = (width + kTile - 1) / kTile;
  const int rows = (height + kTile - 1) / kTile;
  enum : char { kBare, kCovered, kSolid };
  std::vector<char> kind(static_cast<size_t>(columns) * rows, kBare);
  // Each tile's quads in their order, hashed (FNV-1a over their bytes, their
  // texture, program and clip): a tile whose hash holds shows the same pixels.
  tiles_.assign(kind.size(), 14695981039346656037ull);
  auto mix = [](uint64_t h, const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i)
      h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    return h;
  };
  for (const Batch& b : batches_) {
    uint64_t batch = mix(14695981039346656037ull, &b.texture, sizeof b.texture);
    batch = mix(batch, &b.program, sizeof b.program);
    batch = mix(batch, &b.clip, sizeof b.clip);
    for (size_t q = b.first; q + 6 <= b.first + b.count; q += 6) {
      // A quad's corners: bottom left first, top right third.
      const Rect r = Intersect({vertices_[q].x, vertices_[q].y, vertices_[q + 2].x - vertices_[q].x,
                                vertices_[q + 2].y - vertices_[q].y},
                               b.clip);
      if (r.width <= 0.0f || r.height <= 0.0f) continue;
      // Starting from the batch's hash makes the same vertices under another texture, program or
      // clip count as a change.
      const uint64_t quad = mix(batch, &vertices_[q], 6 * sizeof(Vertex));
      // Rounds outwards, and a quad ending exactly on a tile's border marks the next tile as well.
      // Marking too many costs a little drawing; missing one would leave stale pixels.
      const int x0 = std::clamp(static_cast<int>(std::floor(r.x)) / kTile, 0, columns - 1);
      const int x1 = std::clamp(static_cast<int>(std::ceil(r.x + r.width)) / kTile, 0, columns - 1);
      const int y0 = std::clamp(static_cast<int>(std::floor(r.y)) / kTile, 0, rows - 1);
      const int y1 = std::clamp(static_cast<int>(std::ceil(r.y + r.height)) / kTile, 0, rows - 1);
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const size_t t = static_cast<size_t>(y) * columns + x;
          kind[t] = kCovered;
          // Each step feeds on the previous hash, so two overlapping quads that swap their order
          // also change the tile.
          tiles_[t] = mix(tiles_[t], &quad, sizeof quad);
        }
      }
    }
  }
  // Tiles wholly inside an opaque panel: the world does not show through.
  for (const Rect& o : opaque_) {
    // Rounds inwards, the opposite of above. With tiles of 64, a panel from 70 to 200 makes only
    // the tile from 128 to 192 solid, as the others still show something beside it.
    const int x0 = std::max(0, static_cast<int>(std::ceil(o.x / kTile)));
    const int x1 = std::min(columns, static_cast<int>(std::floor((o.x + o.width) / kTile)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(o.y / kTile)));
    const int y1 = std::min(rows, static_cast<int>(std::floor((o.y + o.height) / kTile)));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) kind[static_cast<size_t>(y) * columns + x] = kSolid;
    }
  }
  // Runs of tiles of one kind along each row, one rectangle each.
  copy_.clear();
  solid_.clear();
  bare_.clear();
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns;) {
      const char k = kind[static_cast<size_t>(y) * columns + x];
      const int start = x;
      while (x < columns && kind[static_cast<size_t>(y) * columns + x] == k) ++x;
      const float ax = static_cast<float>(start * kTile), ay = static_cast<float>(y * kTile);
      // The last tile may reach past the screen, so its rectangle stops at the edge.
      const float bx = static_cast<float>(std::min(x * kTile, width));
      const float by = static_cast<float>(std::min((y + 1) * kTile, height));
      auto& into = k == kSolid ? solid_ : k == kCovered ? copy_ : bare_;
      into.insert(into.end(), {ax, ay, bx, ay, bx, by, ax, ay, bx, by, ax, by});
    }
  }
}

void UiRenderer::PutPictureBack(int width, int height) {
  if (copy_.empty()) return;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Drawing over a cleared picture has already multiplied the colours by their alpha, so the
  // source factor is one. White at alpha 0.5 is stored as 0.5; multiplying again would darken it
  // to 0.25.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(copyProgram_);
  glUniform2f(glGetUniformLocation(copyProgram_, "uScreen"), static_cast<float>(width),
              static_cast<float>(height));
  // The picture is on unit 0 here but on unit 1 in ComposeOverWorld. The program keeps its uniform
  // between uses, so both set it.
  glUniform1i(glGetUniformLocation(copyProgram_, "uPicture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture_);
  DrawRectangles(copy_);
  DrawRectangles(solid_);
  glDisable(GL_BLEND);
}

// Takes two floats per corner and six corners per rectangle. The buffer is filled anew on each
// call, so the lists can share it.
void UiRenderer::DrawRectangles(const std::vector<float>& corners) {
  if (corners.empty()) return;
  glBindVertexArray(copyVao_);
  glBindBuffer(GL_ARRAY_BUFFER, copyVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)),
               corners.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 2));
  ++gl::stats().drawCalls;
  glBindVertexArray(0);
}

// Draws the batches in list order into whichever framebuffer is bound. With a region, each batch's
// clip is cut down to it, which is how Capture repaints part of the picture.
void UiRenderer::DrawBatches(int width, int height, const Rect* region) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the picture records coverage: two layers at 0.5 give 0.5 +
  // 0.5 * 0.5 = 0.75, and an opaque panel stays at 1 beneath translucent quads.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Uniforms belong to their program and outlast a switch, so setting them once here serves the
  // whole loop below.
  for (GLuint program : programs_) {
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "uScreen"), static_cast<float>(width),
                static_cast<float>(height));
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glEnable(GL_SCISSOR_TEST);
  for (const Batch& b : batches_) {
    const Rect clip = region ? Intersect(b.clip, *region) : b.clip;
    // Skips batches that lie outside the region, so a small change costs few draw calls.
    if (clip.width <= 0.0f || clip.height <= 0.0f) continue;
    glUseProgram(programs_[b.program]);
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glScissor(static_cast<GLint>(std::floor(clip.x)), static_cast<GLint>(std::floor(clip.y)),
              static_cast<GLsizei>(std::ceil(clip.width)),
              static_cast<GLsizei>(std::ceil(clip.height)));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    ++gl::stats().drawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace driftwood
