#pragma once
// Shortest decimal texts of floating-point numbers: the fewest digits that read
// back as exactly the same value, written plain or with an exponent, whichever is
// shorter (plain on a tie), as std::to_chars does. Standard libraries without a
// floating-point std::to_chars get the same texts from printf with a search over
// the precision.

#include <string>
#include <string_view>

namespace engine {

std::string ShortestDecimal(double value);
std::string ShortestDecimal(float value);

// Reads a whole decimal text ("0.1", "-2.5e+07"); false, with `out` untouched,
// when the text is not one number.
bool ParseDecimal(std::string_view text, double& out);

namespace decimal_detail {
// The printf-based path, compiled everywhere so its results can be checked
// against std::to_chars where that exists.
std::string ShortestByPrintf(double value);
std::string ShortestByPrintf(float value);
bool ParseByStrtod(std::string_view text, double& out);
}  // namespace decimal_detail

}  // namespace engine
