#pragma once
// Names of parameterised cases, so test listings say what a case is instead of
// the bytes of its parameter. A name holds only letters, digits and '_'.

#include <cctype>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

namespace testsupport {

// The letters and digits of `text`; every other run of characters becomes one '_'.
inline std::string CaseName(std::string_view text) {
  std::string name;
  for (const char ch : text) {
    if (std::isalnum(static_cast<unsigned char>(ch))) {
      name += ch;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "case" : name;
}

// The same, with the case's index behind, for lists whose texts may repeat.
inline std::string CaseName(std::string_view text, size_t index) {
  return CaseName(text) + "_" + std::to_string(index);
}

// A number as part of a name: 0.5 -> "0_5", -1 -> "m1", NaN -> "nan".
inline std::string NumberName(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "minf";
  std::ostringstream text;
  text << value;
  std::string name;
  for (const char ch : text.str()) {
    if (ch == '-') {
      name += 'm';
    } else if (ch == '.') {
      name += '_';
    } else if (std::isalnum(static_cast<unsigned char>(ch))) {
      name += ch;
    }
  }
  return name;
}

}  // namespace testsupport
