#pragma once
// A picture from the content folder (a PNG file) that UI images and materials
// show. Headless we only need its name and pixel size; the front end uploads
// the pixels when it draws.
//
// A sprite can also be a glyph of the UI's icon font: a file sprites/NAME.json
// of the form {"glyph": "monetization_on"} (the icon's name in the font), drawn
// by the front end in the image's colour.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/reflect/Asset.h"

namespace engine {

class Sprite : public Asset {
 public:
  // Reads the size from the PNG header (or the glyph of a .json file). Returns
  // nullptr and fills `error` (naming the file and the fault) for a missing,
  // unreadable or non-PNG file, or a .json file without a glyph name.
  static std::unique_ptr<Sprite> Load(const std::filesystem::path& file, std::string& error);
  // A sprite made by code (tests, generated pictures).
  static std::unique_ptr<Sprite> Create(std::string name, int width, int height);

  const std::filesystem::path& file() const { return file_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The icon font glyph's name; empty for a picture.
  const std::string& glyph() const { return glyph_; }

 private:
  std::filesystem::path file_;
  int width_ = 0;
  int height_ = 0;
  std::string glyph_;
};

}  // namespace engine
