/*
 * Pins three ways of turning a number into text by comparing exact strings, so that a change in
 * rounding, exponent form or padding shows at once.
 */
#include "game/util/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberFormatTest, Fixed1) {
  // 0.25, 0.75 and -1.25 are exact in binary and so true halves; 0.24999 lies just below one.
  const std::pair<double, const char*> cases[] = {
      {1234.56, "1234.6"},
      {static_cast<double>(1234.56f), "1234.6"},  // the value that comes back from a save
      {0.0, "0.0"},
      {123456789.0, "123456789.0"},
      {20000000.0, "20000000.0"},
      {105.5, "105.5"},
      {-3.0, "-3.0"},
      {0.25, "0.3"},  // halves round away from zero
      {0.75, "0.8"},
      {-1.25, "-1.3"},
      {0.24999, "0.2"},
      {1e20, "100000000000000000000.0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberFormat::Fixed1(value), text) << value;
}

// Seven significant digits: the eight of 12345678 force the exponent form, rounded to 1.234568.
TEST(NumberFormatTest, General7) {
  const std::pair<double, const char*> cases[] = {
      {2.0, "2"},
      {1.5, "1.5"},
      {1.0, "1"},
      {0.1f, "0.1"},
      {1234567.0, "1234567"},
      {12345678.0, "1.234568E+07"},
      {-3.25, "-3.25"},
      {0.0, "0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberFormat::General7(value), text) << value;
}

// The width counts digits without the sign, and longer numbers are never cut.
TEST(NumberFormatTest, Padded) {
  EXPECT_EQ(NumberFormat::Padded(0, 2), "00");
  EXPECT_EQ(NumberFormat::Padded(30, 2), "30");
  EXPECT_EQ(NumberFormat::Padded(500, 3), "500");
  EXPECT_EQ(NumberFormat::Padded(-9, 3), "-009");
  EXPECT_EQ(NumberFormat::Padded(1234, 3), "1234");
}

}  // namespace
