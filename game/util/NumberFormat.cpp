/*
 * Formats numbers through snprintf into local buffers, with extra steps where printf alone does
 * not give the wanted result: exact halves in Fixed1 and the sign in Padded.
 */
#include "game/util/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string NumberFormat::Fixed1(double value) {
  // The largest double has 309 digits before the point, so sign, point and decimal still fit.
  char buffer[400];
  // printf rounds exact halves to even; the game's format rounds them away from
  // zero. At one decimal the only exact halves are odd multiples of 0.25.
  const double quarters = value * 4.0;
  // For 0.25, quarters is 1, which is odd, so tenths becomes floor(2.5) + 1 = 3 and the text is
  // 0.3, where printf gives 0.2. The 1e15 limit keeps tenths within long long.
  if (std::isfinite(value) && std::abs(value) < 1e15 && std::floor(quarters) == quarters &&
      std::fmod(std::abs(quarters), 2.0) == 1.0) {
    const long long tenths = static_cast<long long>(std::floor(std::abs(value) * 10.0)) + 1;
    std::snprintf(buffer, sizeof buffer, "%s%lld.%lld", value < 0 ? "-" : "", tenths / 10,
                  tenths % 10);
    return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

std::string NumberFormat::General7(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.7G", value);
  return buffer;
}

std::string NumberFormat::General15(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  return buffer;
}

std::string NumberFormat::Padded(long long value, int digits) {
  char buffer[64];
  // Negating in unsigned arithmetic also covers the lowest long long, whose magnitude has no
  // signed form.
  const unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
  std::snprintf(buffer, sizeof buffer, "%s%0*llu", value < 0 ? "-" : "", digits, magnitude);
  return buffer;
}
