/*
 * Checks two ways of writing a floating-point value as its shortest text, ShortestDecimal and
 * ShortestByPrintf, against a table of fixed texts and then against each other on random bit
 * patterns and powers of two. The random texts are also read back, through ParseDecimal for
 * doubles and strtof for floats, and must give the starting value. The last test holds both
 * parsers to input that is one number from its first character to its last.
 */
#include "engine/reflect/Decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using namespace engine;
using decimal_detail::ShortestByPrintf;

namespace {

TEST(DecimalTest, ShortestTextsOfKnownValues) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.0, "1"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {1234.5678, "1234.5678"},
      {1e21, "1e+21"},
      {1e-7, "1e-07"},
      {123456789.0, "123456789"},
      {0.001, "0.001"},
      {1e16, "1e+16"},
      {1.5e300, "1.5e+300"},
      {5e-324, "5e-324"},
      {0.30000000000000004, "0.30000000000000004"},
      {100.0, "100"},
      {1e5, "1e+05"},
      {120000.0, "120000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortestDecimal(c.value), c.text) << c.text;
    EXPECT_EQ(ShortestByPrintf(c.value), c.text) << c.text;
  }
  // The f suffix matters: the same value widened to double would need 0.10000000149011612 to read
  // back.
  EXPECT_EQ(ShortestByPrintf(0.1f), "0.1");
  EXPECT_EQ(ShortestByPrintf(16777216.0f), "16777216");
  EXPECT_EQ(ShortestByPrintf(3.4028235e38f), "3.4028235e+38");
  EXPECT_EQ(ShortestByPrintf(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(ShortestByPrintf(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(ShortestByPrintf(std::nan("")), "nan");
}

// Where the standard library has a floating-point to_chars, the printf path must
// give its texts exactly; everywhere, every text must read back to its value.
TEST(DecimalTest, PrintfPathMatchesToCharsOnRandomBits) {
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 bits(7);
  for (int i = 0; i < 20000; ++i) {
    const double d = std::bit_cast<double>(bits());
    const float f = std::bit_cast<float>(static_cast<uint32_t>(bits()));
    // Random bits also form infinities and NaNs, and a NaN would fail the read-back since it never
    // equals itself. Skipping drops both values of the round even if just one is not finite.
    if (!std::isfinite(d) || !std::isfinite(f)) continue;
    const std::string dt = ShortestByPrintf(d);
    const std::string ft = ShortestByPrintf(f);
    EXPECT_EQ(dt, ShortestDecimal(d));
    EXPECT_EQ(ft, ShortestDecimal(f));
    double back = 0.0;
    ASSERT_TRUE(ParseDecimal(dt, back)) << dt;
    EXPECT_EQ(back, d) << dt;
    // strtof rounds once, straight to float; reading a double and narrowing it could round twice.
    EXPECT_EQ(std::strtof(ft.c_str(), nullptr), f) << ft;
  }
}

// Powers of two have a closer neighbour below than above, the one place where the
// nearest digits of a length need not be the ones that read back.
TEST(DecimalTest, PrintfPathMatchesToCharsOnPowersOfTwo) {
  // The range runs from the smallest subnormal double, 2^-1074, to the largest power of two a
  // double holds, 2^1023. The float loop below does the same with its own limits.
  for (int e = -1074; e <= 1023; ++e) {
    const double d = std::ldexp(1.0, e);
    EXPECT_EQ(ShortestByPrintf(d), ShortestDecimal(d)) << e;
  }
  for (int e = -149; e <= 127; ++e) {
    const float f = std::ldexp(1.0f, e);
    EXPECT_EQ(ShortestByPrintf(f), ShortestDecimal(f)) << e;
  }
}

TEST(DecimalTest, ParseTakesOnlyOneWholeNumber) {
  // A value none of the texts spell, so the check after the loop shows that a refused parse leaves
  // its output untouched.
  double out = 42.0;
  for (const char* bad : {"", "1.5x", " 1", "+1", "0x10", "abc", "1 "}) {
    EXPECT_FALSE(ParseDecimal(bad, out)) << bad;
    EXPECT_FALSE(decimal_detail::ParseByStrtod(bad, out)) << bad;
  }
  EXPECT_EQ(out, 42.0);
  for (const char* good : {"0.1", "-2.5e+07", "1e-07", "120000"}) {
    double a = 0.0;
    double b = 0.0;
    EXPECT_TRUE(ParseDecimal(good, a)) << good;
    EXPECT_TRUE(decimal_detail::ParseByStrtod(good, b)) << good;
    EXPECT_EQ(a, b) << good;
  }
}

}  // namespace
