/*
 * Converts rotations and colours between JSON content and engine values. Rotations pass through
 * Euler angles in degrees in both directions, while colours are read from either hex text or a
 * number array but written back as four numbers. Both readers overwrite the whole output value.
 */
#include "engine/math/MathCodecs.h"

namespace engine {

namespace {
// Gives 0 to 15 for a digit of either case; -1 marks any other character, which the colour reader
// tests for before combining two digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void ValueCodec<Quat>::Read(const Json& j, Quat& out, ReadContext& ctx) {
  Vec3 euler{};
  reflect::ReadFloats(j, &euler[0], 3, ctx, "Euler angles in degrees");
  out = Euler(euler);
}

Json ValueCodec<Quat>::Write(const Quat& value, const WriteContext& ctx) {
  // Rounded to 1e-4 degrees so that a rotation read back and written again
  // gives the same text (float Euler conversion drifts in the last digits).
  Vec3 e = EulerAngles(value);
  for (int i = 0; i < 3; ++i) {
    float r = std::round(e[i] * 1e4f) / 1e4f;
    // Rounding can reach a full turn: 359.99997 becomes 360, which is stored as 0. The test
    // against zero also catches -0, so one angle has one text.
    e[i] = (r >= 360.0f || r == 0.0f) ? 0.0f : r;
  }
  return WriteValue(e, ctx);
}

void ValueCodec<Color>::Read(const Json& j, Color& out, ReadContext& ctx) {
  if (j.is_string()) {
    // 8-bit form: "#RRGGBB" or "#RRGGBBAA".
    const auto text = j.get<std::string>();
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool ok = text.size() == 7 || text.size() == 9;
    ok = ok && text[0] == '#';
    // Takes two digits per channel, so i / 2 maps positions 1, 3, 5, 7 to channels 0 to 3.
    // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0; alpha keeps its preset 1. The
    // first bad digit ends the loop.
    for (size_t i = 1; ok && i < text.size(); i += 2) {
      const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
      ok = hi >= 0 && lo >= 0;
      if (ok) channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (!ok)
      ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + ReadContext::Describe(j));
    out = {channels[0], channels[1], channels[2], channels[3]};
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    ctx.Fail("expected a colour [r, g, b] or [r, g, b, a] in 0..1, or \"#RRGGBB\", got " +
             ReadContext::Describe(j));
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  reflect::ReadFloats(j, channels, j.size(), ctx, "colour channels");
  out = {channels[0], channels[1], channels[2], channels[3]};
}

Json ValueCodec<Color>::Write(const Color& value, const WriteContext&) {
  using reflect::FloatToJson;
  return Json::array(
      {FloatToJson(value.r), FloatToJson(value.g), FloatToJson(value.b), FloatToJson(value.a)});
}

}  // namespace engine
