/*
 * Turns font files into GL textures the UI can draw from, on demand and once per size. Load() must
 * succeed before PageFor(), which packs a fixed set of characters into one atlas and keeps it in
 * pages_. IconFor() loads the icon font on its first call, maps a name to a codepoint and bakes
 * that glyph into a square texture kept in iconCache_. Nothing is evicted, so pages and icons stay
 * valid until the Fonts object goes, and baking and destruction both need the GL context current.
 */
#include "app/frontend/Fonts.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/log/Debug.h"

namespace driftwood {

namespace {

const char* kTextFont = "DejaVuSans-Bold.ttf";
const char* kTextFontSystem = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* kIconFont = "MaterialIcons-Regular.ttf";
const char* kIconFontSystem =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
// The icon font's names: a "name hex" list, or the map in the package's styles.
const char* kIconNames = "MaterialIcons.codepoints";
const char* kIconNamesSystem =
    "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

// Marks the UI uses beyond Latin-1: dashes, ellipsis, bullet, euro, arrows, star.
const int kExtra[] = {0x2013, 0x2014, 0x2026, 0x2022, 0x20AC, 0x2190, 0x2192, 0x2605};

}  // namespace

const Fonts::Glyph* Fonts::Page::Find(uint32_t codepoint) const {
  auto it = glyphs.find(codepoint);
  if (it != glyphs.end()) return &it->second;
  // Characters outside the baked set are drawn as '?'; PageFor() bakes one into each page, so
  // nullptr is left for a page without glyphs.
  it = glyphs.find('?');
  return it != glyphs.end() ? &it->second : nullptr;
}

Fonts::Fonts() = default;

Fonts::~Fonts() {
  for (auto& [size, page] : pages_) glDeleteTextures(1, &page->texture);
  for (auto& [key, icon] : iconCache_) glDeleteTextures(1, &icon.texture);
}

std::filesystem::path Fonts::Find(const std::string& file,
                                  const std::filesystem::path& system) const {
  // Folders are tried in order and the first hit wins. The error_code overload turns an unreadable
  // path into "not there" instead of an exception, and an empty path means nothing was found.
  for (const auto& folder : folders_) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(folder / file, ec)) return folder / file;
  }
  std::error_code ec;
  return std::filesystem::is_regular_file(system, ec) ? system : std::filesystem::path();
}

bool Fonts::LoadFont(const std::string& file, FontFile& font) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  font.bytes.assign(std::istreambuf_iterator<char>(in), {});
  // The font info keeps a pointer into font.bytes, so the bytes must stay in place for as long as
  // the info is used.
  font.info = std::make_unique<stbtt_fontinfo>();
  if (!stbtt_InitFont(font.info.get(), font.bytes.data(),
                      stbtt_GetFontOffsetForIndex(font.bytes.data(), 0))) {
    // A null `info` marks a font that is not usable; IconFor() relies on that.
    font.info.reset();
    return false;
  }
  return true;
}

bool Fonts::Load(std::string& error) {
  const auto file = Find(kTextFont, kTextFontSystem);
  if (file.empty() || !LoadFont(file.string(), text_)) {
    error = std::string("cannot load the UI font ") + kTextFont + " (looked in the content's " +
            "fonts/ and " + kTextFontSystem + "; Debian's fonts-dejavu-core has it)";
    return false;
  }
  return true;
}

std::vector<uint32_t> Fonts::Decode(std::string_view s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow, and the masks keep its payload bits. C3 A9 has
    // one extra byte: 0x03 shifted by six, or'ed with 0x29, gives 0xE9, "é".
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    // U+FFFD is not among the baked characters, so Page::Find() shows it as '?'.
    if (c >= 0x80 && c < 0xC0) extra = 0, cp = 0xFFFD;  // a stray continuation byte
    ++i;
    // Also stops at the end of the text, so a sequence cut short is not read past its last byte.
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) {
      cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    out.push_back(cp);
  }
  return out;
}

const Fonts::Page& Fonts::PageFor(int pixelSize) {
  // Clamping before the lookup makes out-of-range sizes share a page: 3 and 6 both use the page
  // for 6.
  pixelSize = std::clamp(pixelSize, 6, 160);
  auto& slot = pages_[pixelSize];
  if (slot) return *slot;
  slot = std::make_unique<Page>();
  Page& page = *slot;
  page.pixelSize = pixelSize;
  // The side doubles until it is at least 13 times the glyph size, with 2048 as the limit: 20
  // pixels need 260 and get 512, while 160 would need 2080 and gets 2048.
  int side = 128;
  while (side < 13 * pixelSize && side < 2048) side *= 2;
  std::vector<unsigned char> pixels(static_cast<size_t>(side) * side);

  std::vector<int> codepoints;
  for (int c = 32; c < 127; ++c) codepoints.push_back(c);
  for (int c = 160; c < 256; ++c) codepoints.push_back(c);
  codepoints.insert(codepoints.end(), std::begin(kExtra), std::end(kExtra));
  // Runs parallel to codepoints: entry i receives the placement of character i, which the loop
  // below depends on.
  std::vector<stbtt_packedchar> packed(codepoints.size());
  stbtt_pack_range range{};
  range.font_size = static_cast<float>(pixelSize);
  range.array_of_unicode_codepoints = codepoints.data();
  range.num_chars = static_cast<int>(codepoints.size());
  range.chardata_for_range = packed.data();

  stbtt_pack_context pack;
  // The one pixel of padding keeps linear filtering from picking up a neighbouring glyph.
  stbtt_PackBegin(&pack, pixels.data(), side, side, 0, 1, nullptr);
  stbtt_PackFontRanges(&pack, text_.bytes.data(), 0, &range, 1);
  stbtt_PackEnd(&pack);

  for (size_t i = 0; i < codepoints.size(); ++i) {
    const auto& p = packed[i];
    // Atlas pixels become 0..1 texture coordinates: pixel 64 in a 256 atlas is 0.25.
    const float inv = 1.0f / static_cast<float>(side);
    page.glyphs[static_cast<uint32_t>(codepoints[i])] =
        Glyph{p.xoff,     p.yoff,     p.xoff2,    p.yoff2,   p.x0 * inv,
              p.y0 * inv, p.x1 * inv, p.y1 * inv, p.xadvance};
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(text_.info.get(), &ascent, &descent, &gap);
  // A positive font_size in the pack range also means pixel height, so these metrics match the
  // packed glyphs.
  const float scale = stbtt_ScaleForPixelHeight(text_.info.get(), static_cast<float>(pixelSize));
  page.ascent = ascent * scale;
  page.descent = descent * scale;
  page.lineGap = gap * scale;

  glGenTextures(1, &page.texture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // One byte of coverage per pixel, which a shader finds in the red channel.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return page;
}

float Fonts::Width(const Page& page, std::string_view utf8) const {
  float w = 0.0f;
  // Adds up advances without kerning. Missing characters count with the width of the '?' drawn for
  // them.
  for (uint32_t cp : Decode(utf8)) {
    if (const Glyph* g = page.Find(cp)) w += g->advance;
  }
  return w;
}

void Fonts::LoadIcons() {
  // Set before the search, so that a missing font is looked for and logged only once.
  iconsTried_ = true;
  const auto file = Find(kIconFont, kIconFontSystem);
  const auto names = Find(kIconNames, kIconNamesSystem);
  if (file.empty() || names.empty() || !LoadFont(file.string(), icons_)) {
    // Icons need the font and the name list together; with `info` null, IconFor() returns nullptr
    // from then on.
    icons_.info.reset();
    engine::Debug::Log(std::string("Icon font ") + kIconFont +
                       " not found (Debian's fonts-material-design-icons-iconfont): icons are "
                       "left out");
    return;
  }
  // Lines such as `"monetization_on": e263,` or `monetization_on e263`.
  std::ifstream in(names);
  std::string line;
  while (std::getline(in, line)) {
    std::string clean;
    // Turning punctuation into blanks brings both spellings down to two words, the name and the
    // hex number.
    for (char c : line) clean += (c == '"' || c == ':' || c == ',' || c == '\t') ? ' ' : c;
    std::istringstream words(clean);
    std::string name, hex;
    if (!(words >> name >> hex)) continue;
    char* end = nullptr;
    const unsigned long cp = std::strtoul(hex.c_str(), &end, 16);
    // The second word must be hexadecimal to its last character, which skips lines that are not
    // entries; if a name occurs twice, the later one counts.
    if (end && *end == '\0' && cp > 0) codepoints_[name] = static_cast<uint32_t>(cp);
  }
}

const Fonts::Icon* Fonts::IconFor(std::string_view name, int pixelSize) {
  if (!iconsTried_) LoadIcons();
  if (!icons_.info) return nullptr;
  const auto found = codepoints_.find(name);
  if (found == codepoints_.end()) {
    if (!unknownIcons_.contains(name)) {
      unknownIcons_[std::string(name)] = true;
      engine::Debug::Log("Icon \"" + std::string(name) + "\" is not in the icon font");
    }
    return nullptr;
  }
  pixelSize = std::clamp(pixelSize, 4, 512);
  // Keyed by codepoint, not name, so two names for one glyph share a texture.
  const auto key = std::pair{found->second, pixelSize};
  if (auto it = iconCache_.find(key); it != iconCache_.end()) return &it->second;
  // The icon font's glyphs fill an em square: bake it whole so icons stay centred.
  const float scale =
      stbtt_ScaleForMappingEmToPixels(icons_.info.get(), static_cast<float>(pixelSize));
  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* bitmap = stbtt_GetCodepointBitmap(
      icons_.info.get(), scale, scale, static_cast<int>(found->second), &w, &h, &xoff, &yoff);
  Icon icon;
  icon.width = pixelSize;
  icon.height = pixelSize;
  std::vector<unsigned char> square(static_cast<size_t>(pixelSize) * pixelSize, 0);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(icons_.info.get(), &ascent, &descent, &gap);
  // yoff counts from the baseline, upwards being negative, so the baseline's row is added to get a
  // row of the square. With the baseline at 24 and yoff -20, the bitmap's first row lands in row
  // 4.
  const int baseline = static_cast<int>(std::lround(ascent * scale));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int tx = x + xoff, ty = y + yoff + baseline;
      // Parts of a glyph that reach beyond the em square are cut off instead of written outside
      // the buffer.
      if (tx < 0 || ty < 0 || tx >= pixelSize || ty >= pixelSize) continue;
      square[static_cast<size_t>(ty) * pixelSize + tx] = bitmap[y * w + x];
    }
  }
  stbtt_FreeBitmap(bitmap, nullptr);
  glGenTextures(1, &icon.texture);
  glBindTexture(GL_TEXTURE_2D, icon.texture);
  // Rows are tightly packed bytes. With GL's default alignment of 4, a 30 pixel row would be read
  // as 32 bytes and the icon would come out slanted.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pixelSize, pixelSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               square.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Map nodes do not move when others are added, so the pointer stays good for the caller.
  return &(iconCache_[key] = icon);
}

}  // namespace driftwood
