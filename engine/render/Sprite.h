#pragma once
// A picture from the content folder (a PNG file) that UI images and materials
// show. Headless we only need its name and pixel size; the front end uploads
// the pixels when it draws.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/reflect/Asset.h"

namespace engine {

class Sprite : public Asset {
 public:
  // Reads the size from the PNG header. Returns nullptr and fills `error` (naming
  // the file and the fault) for a missing, unreadable or non-PNG file.
  static std::unique_ptr<Sprite> Load(const std::filesystem::path& file, std::string& error);
  // A sprite made by code (tests, generated pictures).
  static std::unique_ptr<Sprite> Create(std::string name, int width, int height);

  const std::filesystem::path& file() const { return file_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::filesystem::path file_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
