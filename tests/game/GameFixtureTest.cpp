// The fixture's look-ups: one that finds nothing fails the test with what was
// looked for, at the caller's line, and ends it instead of handing out a null.

#include "tests/game/GameFixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Text.h"
#include "game/core/RD_IdleData.h"

namespace {

class GameFixtureTest : public gametest::GameFixture {};

// Each look-up runs under a reporter that collects its failure instead of failing this test. The
// result is then checked for three things: the exception that ends the test, the text, and the
// file blamed.
TEST_F(GameFixtureTest, ALookUpThatFindsNothingFailsWithWhatAndEndsTheTest) {
  Launch();
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[this] { Find("Canvas/Nowhere"); }, "no object at \"Canvas/Nowhere\""},
      {[this] { Get<engine::Text>("Canvas/Splash"); },
       "the object at \"Canvas/Splash\" has no such component"},
      {[this] { Get<engine::Text>("Canvas/Nowhere/Label"); },
       "no object at \"Canvas/Nowhere/Label\""},
      {[this] { Asset<RD_IdleData>("RD_Missing"); }, "no data asset \"RD_Missing\""},
  };
  for (const auto& [lookup, message] : cases) {
    ::testing::TestPartResultArray failures;
    // Declared outside the inner block because the checks come after it. The reporter has to be
    // gone by then, or a failing EXPECT below would land in the collected failures and this test
    // would still pass.
    bool ended = false;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      try {
        lookup();
      } catch (const testsupport::LookupFailed&) {
        ended = true;
      }
    }
    EXPECT_TRUE(ended) << message;
    // Exactly one failure is required, and as an ASSERT, since the lines below read entry 0.
    ASSERT_EQ(failures.size(), 1) << message;
    EXPECT_TRUE(failures.GetTestPartResult(0).failed());
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(message), std::string::npos)
        << failures.GetTestPartResult(0).message();
    EXPECT_NE(std::string(failures.GetTestPartResult(0).file_name()).find("GameFixtureTest.cpp"),
              std::string::npos)
        << "reported at the caller";
  }
  // Exists answers false for a missing object without failing the test, unlike the look-ups above.
  EXPECT_TRUE(Exists("Canvas/Splash"));
  EXPECT_FALSE(Exists("Canvas/Nowhere"));
}

}  // namespace
