#include "engine/reflect/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <type_traits>

namespace engine {

namespace {

// Some standard libraries declare no floating-point overloads, or delete them.
template <class T>
concept HasFloatToChars = requires(char* p, T v) {
  std::to_chars(p, p, v);
};
template <class T>
concept HasFloatFromChars = requires(const char* p, T& v) {
  std::from_chars(p, p, v);
};

template <class T>
std::string NonFinite(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

template <class T>
T ReadBack(const char* text) {
  if constexpr (std::is_same_v<T, float>) {
    return std::strtof(text, nullptr);
  } else {
    return std::strtod(text, nullptr);
  }
}

// Digits d1 d2 ... dn of a magnitude d1.d2...dn x 10^exponent.
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits SplitScientific(const char* text) {
  Digits out;
  const char* c = text;
  for (; *c != 'e'; ++c) {
    if (*c != '.') out.digits += *c;
  }
  out.exponent = std::atoi(c + 1);
  return out;
}

// The next larger number of the same length of digits.
Digits NextUp(Digits d) {
  int i = static_cast<int>(d.digits.size()) - 1;
  for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i)
    d.digits[static_cast<size_t>(i)] = '0';
  if (i >= 0) {
    ++d.digits[static_cast<size_t>(i)];
  } else {
    d.digits.insert(d.digits.begin(), '1');
    d.digits.pop_back();
    ++d.exponent;
  }
  return d;
}

template <class T>
bool ReadsBackAs(const Digits& d, T magnitude) {
  const std::string text =
      d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
  return ReadBack<T>(text.c_str()) == magnitude;
}

// printf's "%.*e" rounds correctly, so at each length the nearest digits are the
// first candidates. Just above a power of two the gap to the next value below is
// half the one above, and there the next digits up may read back where the nearest
// ones do not. The digits are then laid out plain or with an exponent the way
// to_chars chooses.
template <class T>
std::string Shortest(T value) {
  if (!std::isfinite(value)) return NonFinite(value);
  const std::string sign = std::signbit(value) ? "-" : "";
  const T magnitude = std::abs(value);
  const int maxDigits = std::numeric_limits<T>::max_digits10;
  char buffer[64];
  Digits d;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(magnitude));
    d = SplitScientific(buffer);
    if (digits == maxDigits || ReadsBackAs(d, magnitude)) break;
    const Digits up = NextUp(d);
    if (ReadsBackAs(up, magnitude)) {
      d = up;
      break;
    }
  }
  std::string& mantissa = d.digits;
  while (mantissa.size() > 1 && mantissa.back() == '0') {
    mantissa.pop_back();
  }
  const int exponent = d.exponent;

  std::string scientific = sign + mantissa.substr(0, 1);
  if (mantissa.size() > 1) scientific += "." + mantissa.substr(1);
  const int power = std::abs(exponent);
  scientific += exponent < 0 ? "e-" : "e+";
  if (power < 10) scientific += '0';
  scientific += std::to_string(power);

  std::string plain = sign;
  const int size = static_cast<int>(mantissa.size());
  if (exponent < 0) {
    plain += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
  } else if (size <= exponent + 1) {
    // A whole number: to_chars writes its exact digits, not the shortest ones
    // padded with zeros ("132774944" rather than "132774940", equally short and
    // closer). The value is whole here, so printf's "%.0f" is exact.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(magnitude));
    plain += whole;
  } else {
    plain += mantissa.substr(0, static_cast<size_t>(exponent + 1)) + "." +
             mantissa.substr(static_cast<size_t>(exponent + 1));
  }
  return plain.size() <= scientific.size() ? plain : scientific;
}

template <class T>
std::string ShortestText(T value) {
  if constexpr (HasFloatToChars<T>) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec == std::errc()) return std::string(buffer, end);
    return Shortest(value);
  } else {
    return Shortest(value);
  }
}

template <class T>
bool Parse(std::string_view text, T& out) {
  if constexpr (HasFloatFromChars<T>) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
  } else {
    return decimal_detail::ParseByStrtod(text, out);
  }
}

}  // namespace

std::string ShortestDecimal(double value) {
  return ShortestText(value);
}

std::string ShortestDecimal(float value) {
  return ShortestText(value);
}

bool ParseDecimal(std::string_view text, double& out) {
  return Parse(text, out);
}

namespace decimal_detail {

std::string ShortestByPrintf(double value) {
  return Shortest(value);
}

std::string ShortestByPrintf(float value) {
  return Shortest(value);
}

bool ParseByStrtod(std::string_view text, double& out) {
  // from_chars takes no leading sign but '-', no blanks and no hex; keep to that.
  if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text[0])) ||
      text.find_first_of("xX") != std::string_view::npos) {
    return false;
  }
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
}

}  // namespace decimal_detail

}  // namespace engine
