/*
 * Formats JSON by trying each value on one line and breaking it into an indented block only when
 * it does not fit. Block gives Inline the columns left on the line and, when that fails, recurses
 * into the members. Both FormatContent overloads run the same templates, so the two kinds of
 * object get the same layout.
 */
#include "engine/assets/ContentFormat.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kLineWidth = 100;
constexpr std::size_t kIndent = 2;

template <class Json>
bool IsShortNumberArray(const Json& v) {
  return v.is_array() && v.size() <= 4 &&
         std::all_of(v.begin(), v.end(), [](const Json& x) { return x.is_number(); });
}

// Appends v on one line; gives up (false) once out is longer than limit.
template <class Json>
bool Inline(const Json& v, std::string& out, std::size_t limit) {
  if (!v.is_structured()) {
    out += v.dump();
    return out.size() <= limit;
  }
  const bool object = v.is_object();
  out += object ? '{' : '[';
  bool first = true;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (!first) out += ", ";
    first = false;
    if (object) out += Json(it.key()).dump() + ": ";
    if (!Inline(*it, out, limit)) return false;
  }
  out += object ? '}' : ']';
  return out.size() <= limit;
}

// Appends v starting at column `used` of a line indented by `indent`.
template <class Json>
void Block(const Json& v, std::size_t indent, std::size_t used, std::string& out) {
  // A scratch string, because a failed Inline leaves part of the value behind.
  std::string flat;
  // One column is kept for the comma that may follow.
  const std::size_t room = used + 1 < kLineWidth ? kLineWidth - used - 1 : 0;
  if (Inline(v, flat, room)) {
    out += flat;
    return;
  }
  // A long string or number cannot be broken, so it runs past the width.
  if (!v.is_structured() || v.empty() || IsShortNumberArray(v)) {
    Inline(v, out, std::string::npos);
    return;
  }
  const bool object = v.is_object();
  const std::string pad(indent + kIndent, ' ');
  out += object ? '{' : '[';
  bool first = true;
  for (auto it = v.begin(); it != v.end(); ++it) {
    out += first ? "\n" : ",\n";
    first = false;
    out += pad;
    std::size_t column = pad.size();
    if (object) {
      const std::string key = Json(it.key()).dump() + ": ";
      out += key;
      // For a top-level key "name" the value starts at column 2 + 8 = 10, which leaves it 89
      // columns.
      column += key.size();
    }
    Block(*it, indent + kIndent, column, out);
  }
  out += '\n';
  out.append(indent, ' ');
  out += object ? '}' : ']';
}

template <class Json>
std::string Format(const Json& value) {
  std::string out;
  Block(value, 0, 0, out);
  out += '\n';
  return out;
}

}  // namespace

std::string FormatContent(const nlohmann::json& value) {
  return Format(value);
}
std::string FormatContent(const nlohmann::ordered_json& value) {
  return Format(value);
}

}  // namespace engine
