/*
 * Raises the first character of a UTF-8 string by decoding one code point, mapping it and encoding
 * it again. For "é", bytes C3 A9 decode to 0xE9, map to 0xC9 and encode as C3 89.
 */
#include "game/core/SO_Utility.h"

#include <cstdint>

namespace {

// Upper case of one code point for the scripts the game's texts use: ASCII,
// Latin-1, Latin Extended-A, Greek and Cyrillic. Others come back unchanged.
char32_t ToUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // 0xF7 is the division sign; subtracting 32 would turn it into the multiplication sign.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  // The capital of ÿ lies outside Latin-1; subtracting 32 would give ß.
  if (c == 0xFF) return 0x178;
  // These three have no neighbouring capital, and the parity rule below would give them a wrong
  // one.
  if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149) {
    // Capitals are even up to 0x137 and from 0x14A to 0x178, odd elsewhere: 0x101 becomes 0x100,
    // but 0x13A becomes 0x139.
    const bool pairsFromEven = (c < 0x138) || (c > 0x148 && c < 0x179);
    if (pairsFromEven && c % 2 == 1) return c - 1;
    if (!pairsFromEven && c % 2 == 0 && c != 0x17F) return c - 1;
    return c;
  }
  // Final sigma, 0x3C2, is left out because no letter is assigned 32 places below it.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

// Decodes the first UTF-8 sequence; `length` 0 when it is not valid UTF-8.
char32_t Decode(const std::string& s, size_t& length) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  // The lead byte's high bits give the length; a continuation byte in first place gives 0.
  length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || length > s.size()) {
    length = 0;
    return 0;
  }
  // Strips the length marker: the mask is 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t c = length == 1 ? b0 : b0 & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b >> 6) != 0x2) {
      length = 0;
      return 0;
    }
    c = (c << 6) | (b & 0x3F);
  }
  return c;
}

std::string Encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

std::string SO_Utility::FirstCharToUpper(const std::optional<std::string>& input) {
  if (!input) throw ArgumentNullException("input");
  if (input->empty()) throw ArgumentException("input cannot be empty", "input");
  const std::string& s = *input;
  size_t length = 0;
  const char32_t first = Decode(s, length);
  if (length == 0) return s;  // not UTF-8: left as it is
  // The tail starts after the decoded bytes, whatever length the new character takes.
  return Encode(ToUpper(first)) + s.substr(length);
}
