#pragma once
// Text and icons for the UI: DejaVu Sans Bold baked into one atlas per pixel
// size the UI asks for (Latin-1 and a few marks), and glyphs of the icon font
// each baked at the size they are drawn. Fonts are looked up in the given
// folders first (the content's fonts/), then where Debian installs them.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/frontend/Gl.h"

struct stbtt_fontinfo;

namespace driftwood {

class Fonts {
 public:
  struct Glyph {
    float x0, y0, x1, y1;  // quad relative to the pen, pixels, y down
    float u0, v0, u1, v1;
    float advance;
  };
  struct Page {
    int pixelSize = 0;
    GLuint texture = 0;
    float ascent = 0, descent = 0, lineGap = 0;  // pixels (descent negative)
    std::map<uint32_t, Glyph> glyphs;
    const Glyph* Find(uint32_t codepoint) const;
  };
  struct Icon {
    GLuint texture = 0;
    int width = 0, height = 0;
  };

  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  void SetSearchFolders(std::vector<std::filesystem::path> folders) {
    folders_ = std::move(folders);
  }
  // Loads the text font; false with a message naming the places searched.
  bool Load(std::string& error);
  // The text atlas at `pixelSize` (clamped to 6..160), baked on first use.
  const Page& PageFor(int pixelSize);
  // The icon named `name` at `pixelSize`, or nullptr (one log line per unknown
  // name; no icon font means no icons, also said once).
  const Icon* IconFor(std::string_view name, int pixelSize);
  // The drawn width of one line of text at a page's size.
  float Width(const Page& page, std::string_view utf8) const;

  static std::vector<uint32_t> Decode(std::string_view utf8);
  int pagesBaked() const { return static_cast<int>(pages_.size()); }

 private:
  struct FontFile {
    std::vector<unsigned char> bytes;
    std::unique_ptr<stbtt_fontinfo> info;
  };
  bool LoadFont(const std::string& file, FontFile& font);
  std::filesystem::path Find(const std::string& file, const std::filesystem::path& system) const;
  void LoadIcons();

  std::vector<std::filesystem::path> folders_;
  FontFile text_;
  FontFile icons_;
  bool iconsTried_ = false;
  std::map<std::string, uint32_t, std::less<>> codepoints_;
  std::map<int, std::unique_ptr<Page>> pages_;
  std::map<std::pair<uint32_t, int>, Icon> iconCache_;
  std::map<std::string, bool, std::less<>> unknownIcons_;
};

}  // namespace driftwood
