#pragma once
// The culture-invariant number formats that the interface texts use: always a
// point as the decimal separator, never a thousands separator, and halves of the
// last shown digit rounded away from zero.

#include <string>

class NumberFormat {
 public:
  // Exactly one digit after the point ("F1"): 1234.56 -> "1234.6", 0 -> "0.0".
  static std::string Fixed1(double value);
  // At most 7 significant digits, no trailing zeros ("G7"): 2 -> "2", 1.5 -> "1.5",
  // 1e7 -> "1E+07".
  static std::string General7(double value);
  // At most 15 significant digits, no trailing zeros ("G15"): 5.299999744 -> "5.299999744".
  static std::string General15(double value);
  // At least `digits` digits, zero-padded, a minus sign ahead of the padding ("000"
  // applied to -9 gives "-009").
  static std::string Padded(long long value, int digits);
};
