/*
 * Checks that only the first character is raised, and that missing and empty input throw different
 * errors.
 */
#include "game/core/SO_Utility.h"

#include <gtest/gtest.h>

namespace {

TEST(SO_Utility, FirstCharToUpper) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Letters such as é take two bytes in UTF-8, so raising the first byte alone would fail; digits
  // and ß stay unchanged.
  for (const Case& c :
       {Case{"input", "Input"}, Case{"x", "X"}, Case{"Player", "Player"}, Case{"1st", "1st"},
        Case{"élan", "Élan"}, Case{"ßig", "ßig"}, Case{"ärger ärger", "Ärger ärger"}}) {
    EXPECT_EQ(SO_Utility::FirstCharToUpper(std::string(c.in)), c.out) << c.in;
  }
}

TEST(SO_Utility, ArgumentErrorsNameTheParameter) {
  try {
    SO_Utility::FirstCharToUpper(std::nullopt);
    ADD_FAILURE();
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName, "input");
  }
  try {
    SO_Utility::FirstCharToUpper(std::string());
    ADD_FAILURE();
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.Message, "input cannot be empty");
    EXPECT_EQ(e.ParamName, "input");
  }
}

}  // namespace
