// The written form of content: values on one line where they fit, short
// number arrays always on one line, and the same values read back.

#include "engine/assets/ContentFormat.h"

#include <gtest/gtest.h>

using namespace engine;
using nlohmann::ordered_json;

namespace {

// Each case compares the whole text, final newline included. The 110-character name pushes its
// line past the width, which shows what happens to the value behind it: a list of three numbers
// stays whole, a list of five breaks to one number a line, and a scalar stays beside its key
// because it has nowhere to break.
TEST(ContentFormatTest, KeepsWhatFitsOnOneLineAndBreaksTheRest) {
  const std::string longName(110, 'n');
  struct Case {
    const char* what;
    ordered_json value;
    std::string text;
  };
  const Case cases[] = {
      {"a short object", ordered_json::parse(R"({"position": [1, 2.5, -3], "color": "#FF7043"})"),
       "{\"position\": [1, 2.5, -3], \"color\": \"#FF7043\"}\n"},
      {"empty containers", ordered_json::parse(R"({"a": [], "b": {}})"),
       "{\"a\": [], \"b\": {}}\n"},
      {"a long object breaks, its vectors stay whole",
       ordered_json::parse(R"({"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                               "anchoredPosition": [0, 370.0], "sizeDelta": [700, 100],
                               "rotation": [0, 0, 0, 1]})"),
       "{\n"
       "  \"anchorMin\": [0.5, 0.5],\n"
       "  \"anchorMax\": [0.5, 0.5],\n"
       "  \"anchoredPosition\": [0, 370.0],\n"
       "  \"sizeDelta\": [700, 100],\n"
       "  \"rotation\": [0, 0, 0, 1]\n"
       "}\n"},
      {"a vector past the width stays on one line",
       ordered_json{{longName, ordered_json::parse("[1, 2, 3]")}},
       "{\n  \"" + longName + "\": [1, 2, 3]\n}\n"},
      {"a long list of numbers breaks",
       ordered_json{{longName, ordered_json::parse("[1, 2, 3, 4, 5]")}},
       "{\n  \"" + longName + "\": [\n    1,\n    2,\n    3,\n    4,\n    5\n  ]\n}\n"},
      {"a scalar past the width", ordered_json{{"note", longName}},
       "{\n  \"note\": \"" + longName + "\"\n}\n"},
  };
  for (const Case& c : cases) {
    // Adds the case's description to a failure message, since the cases share the one assertion
    // below.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FormatContent(c.value), c.text);
  }
}

TEST(ContentFormatTest, ReadsBackAsTheSameValuesInTheSameOrder) {
  // Deep enough to break at several levels; floats that are whole keep their ".0".
  const ordered_json value = ordered_json::parse(R"({"name": "Ring", "children": [
    {"name": "Stone \"A\" \u00e9", "transform": {"position": [370.0, -1e-7, 3], "scale": [2, 2, 2]},
     "components": [{"type": "MeshRenderer", "fields": {"shape": "Cube", "color": "#FFFFFF",
                     "list": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                              19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33]}}],
     "z": null, "a": true}]})");
  const std::string text = FormatContent(value);
  // Dumps are compared because nlohmann's equality treats 370 and 370.0 as the same number, while
  // their text differs. The dump of an ordered value also shows a change in the order of keys.
  EXPECT_EQ(ordered_json::parse(text).dump(), value.dump()) << text;
  // The small number comes back in nlohmann's own spelling, with two exponent digits, and the
  // whole number 3 gains no fraction.
  EXPECT_NE(text.find("\"position\": [370.0, -1e-07, 3]"), std::string::npos) << text;
  // The sorted form writes the same values in its own order.
  const nlohmann::json sorted = value;
  // Plain json keeps its keys sorted, so here the values are compared and not the text.
  EXPECT_EQ(nlohmann::json::parse(FormatContent(sorted)), sorted);
}

}  // namespace
