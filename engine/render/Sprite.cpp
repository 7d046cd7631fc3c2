/*
 * Makes sprites from files or from plain values, without decoding any pixels. Load branches on the
 * extension: .json gives an icon glyph of fixed size, and anything else must begin with a PNG
 * signature and an IHDR chunk, from which the size is read. Each failure it detects writes a
 * reason, prefixed with the file's path, to `error` and returns nullptr; on success `error` is
 * left as it was.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<Sprite> Sprite::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be opened";
    return nullptr;
  }
  if (file.extension() == ".json") {
    // The false makes a parse error yield a discarded value instead of an exception, so malformed
    // JSON ends in the same error return as a non-object.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
      error = file.string() + ": not a JSON object";
      return nullptr;
    }
    const auto glyph = json.find("glyph");
    // The type is tested before get, which would throw on a value that is not a string.
    if (glyph == json.end() || !glyph->is_string() || glyph->get<std::string>().empty()) {
      error = file.string() + ": \"glyph\" must name an icon of the icon font";
      return nullptr;
    }
    // Icons are square; the size is the one they are drawn at on the reference screen.
    auto sprite = Create(file.filename().string(), 128, 128);
    sprite->file_ = file;
    sprite->glyph_ = glyph->get<std::string>();
    return sprite;
  }
  // Signature (8), IHDR length (4) and type (4), then width and height, big-endian.
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // A file shorter than 24 bytes stops here, so the header fields below are read only from bytes
  // the file really held.
  if (in.gcount() < static_cast<std::streamsize>(head.size()) ||
      !std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) {
    error = file.string() + ": not a PNG file";
    return nullptr;
  }
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') {
    error = file.string() + ": PNG file without an IHDR header chunk";
    return nullptr;
  }
  // Each byte is widened to unsigned 32 bits before the shift, so a high top byte cannot reach a
  // sign bit. Bytes 0, 0, 1, 0 give 256.
  auto be32 = [&head](int at) {
    return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
           (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]};
  };
  const uint32_t w = be32(16), h = be32(20);
  // The upper bound also guarantees that both values fit the int casts below.
  if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) {
    error = file.string() + ": PNG size " + std::to_string(w) + "x" + std::to_string(h) +
            " is not between 1 and 65536 pixels";
    return nullptr;
  }
  auto sprite = std::make_unique<Sprite>();
  sprite->SetName(file.filename().string());
  sprite->file_ = file;
  sprite->width_ = static_cast<int>(w);
  sprite->height_ = static_cast<int>(h);
  return sprite;
}

std::unique_ptr<Sprite> Sprite::Create(std::string name, int width, int height) {
  auto sprite = std::make_unique<Sprite>();
  sprite->SetName(std::move(name));
  sprite->width_ = width;
  sprite->height_ = height;
  return sprite;
}

}  // namespace engine
