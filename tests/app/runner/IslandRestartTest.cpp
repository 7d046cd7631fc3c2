// The island across a relaunch of the runner: a script starts from a state by
// writing a run-time field (content may not), the player buys the farm patch by standing on it,
// and the next launch finds the patch bought and the coins it left.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/runner/HeadlessRunner.h"
#include "engine/reflect/ContentError.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/Reflect.h"
#include "game/core/IntVariable.h"
#include "tests/support/TempDir.h"

using namespace driftwood;
using nlohmann::json;

namespace {

// Launches the headless runner twice on one preferences file and checks that a purchase and the
// coins left after it survive. Play writes the script, runs the game and parses the dump from its
// output stream, while Purchasable and Counter pick values out of that dump. The temporary folder
// is what links one launch to the next. A failed run gives a null dump, so status has to be
// asserted before the dump is read.
class IslandRestartTest : public ::testing::Test {
 protected:
  json Play(const std::string& actions, int frames) {
    HeadlessOptions options;
    options.prefsFile = (dir / "prefs.json").string();
    options.dumpFile = "-";
    const std::filesystem::path script = dir / "script.json";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the runner opens it.
    std::ofstream(script) << R"({"actions": [)" << actions << "]}";
    options.scriptFile = script.string();
    options.frames = frames;
    std::ostringstream out;
    err.str("");
    status = RunHeadless(options, out, err);
    return status == 0 ? json::parse(out.str()) : json();
  }
  static json Purchasable(const json& dump, const std::string& path) {
    for (const json& o : dump["objects"]) {
      if (o["path"] != path) continue;
      for (const json& c : o["components"])
        if (c["type"] == "PurchasableItem") return c["fields"];
    }
    return json();
  }
  static int Counter(const json& dump, const std::string& name) {
    return dump["assets"][name]["fields"]["_originalValue"].get<int>();
  }

  testsupport::TempDir dir;
  std::ostringstream err;
  int status = -1;
};

TEST_F(IslandRestartTest, AScriptStartsFromACounterAndTheNextLaunchKeepsWhatItBought) {
  // 18 coins, then walk onto the patch (15 coins).
  const json first = Play(R"({"frame": 2, "set": "asset:Res_Coins._originalValue", "value": 18},
                             {"frame": 200, "joystick": [0.5, 0.61]},
                             {"frame": 269, "joystick": [0, 0]})",
                          800);
  ASSERT_EQ(status, 0) << err.str();
  ASSERT_TRUE(Purchasable(first, "Farm/Patch")["isPurchased"]);
  ASSERT_EQ(Counter(first, "Res_Coins"), 3);

  // One frame and no actions leave no time to walk to the patch, so a purchase seen here came from
  // the preferences file.
  const json second = Play("", 1);
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_TRUE(Purchasable(second, "Farm/Patch")["isPurchased"]);
  EXPECT_EQ(Purchasable(second, "Farm/Patch")["runtimePrice"], 0);
  EXPECT_EQ(Counter(second, "Res_Coins"), 3);
}

// The same fields are read twice: the content context throws and leaves the counter at 0, then the
// script context, with run-time fields allowed, writes 7.
TEST(RunTimeFieldsTest, OnlyAReadThatAllowsThemWritesRunTimeState) {
  IntVariable counter;
  const json fields = {{"_originalValue", 7}};
  engine::ReadContext content("content");
  EXPECT_THROW(engine::reflect::ReadFields(fields, counter, content), engine::ContentError);
  EXPECT_EQ(counter.Value(), 0);
  engine::ReadContext script("script");
  script.AllowRuntimeFields();
  engine::reflect::ReadFields(fields, counter, script);
  EXPECT_EQ(counter.Value(), 7);
}

}  // namespace
