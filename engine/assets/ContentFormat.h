#pragma once
// The text form of content files, the one they are written in by hand: two-space
// indents, and a value kept on one line wherever it fits in 100 columns (a
// vector, a colour, a short component), so a written scene reads like the rest.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Arrays of up to four numbers (vectors, quaternions, colours) stay on one line
// even past the width. Keys keep the value's order; numbers keep their form.
std::string FormatContent(const nlohmann::json& value);
std::string FormatContent(const nlohmann::ordered_json& value);

}  // namespace engine
