// Plays the island with the driftwood binary, as a player would: earn, buy a
// building, quit, start again on the same preferences file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

// Each Run is a process of its own, so nothing held in memory can pass from one to the next. The
// shop can be restored only from prefs.json, which all runs of a test share.
class ShopScenarioTest : public ::testing::Test {
 protected:
  // Runs the binary headless and returns its dump.
  json Run(int frames, const std::string& script) {
    // Numbering the files, script0.json and then script1.json, keeps a run that writes no dump
    // from being judged by the dump of the run before.
    const auto scriptFile = dir / ("script" + std::to_string(runs) + ".json");
    const auto dumpFile = dir / ("dump" + std::to_string(runs) + ".json");
    ++runs;
    std::ofstream(scriptFile) << script;
    // The paths are quoted because a temporary directory may have spaces in its name. Both output
    // streams go to out.txt, away from the test log.
    const std::string command =
        std::string("\"") + DRIFTWOOD_BINARY + "\" --headless --frames " + std::to_string(frames) +
        " --script \"" + scriptFile.string() + "\" --prefs \"" + (dir / "prefs.json").string() +
        "\" --dump \"" + dumpFile.string() + "\" > \"" + (dir / "out.txt").string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
    std::ifstream in(dumpFile);
    if (!in) {
      ADD_FAILURE() << "no dump from " << command;
      return json::object();
    }
    return json::parse(in);
  }

  // Points into the dump, so it is valid only as long as the dump is; null means no object has
  // that path.
  static const json* Object(const json& dump, const std::string& path) {
    for (const json& o : dump["objects"]) {
      if (o["path"] == path) return &o;
    }
    return nullptr;
  }
  // Matches by name, which several objects may share, and returns copies in dump order.
  static std::vector<json> Named(const json& dump, const std::string& name) {
    std::vector<json> out;
    for (const json& o : dump["objects"]) {
      if (o["name"] == name) out.push_back(o);
    }
    return out;
  }
  // A failed lookup comes back as a marked text holding the path, so the comparison in the test
  // fails and prints what was missing.
  static std::string Text(const json& dump, const std::string& path) {
    const json* o = Object(dump, path);
    if (!o) return "<no " + path + ">";
    for (const json& c : (*o)["components"]) {
      if (c["type"] == "Text") return c["fields"]["text"];
    }
    return "<no text at " + path + ">";
  }

  testsupport::TempDir dir;
  int runs = 0;
};

// The row's number matches the 0 in build_count0 and build_price0 and the first entry of
// buildPrices.
constexpr const char* kRow = "Canvas/BuildWindow/Scroll/Rows/BuildButton_0";

TEST_F(ShopScenarioTest, ABoughtBuildingIsRestoredWithItsDoubledPriceAfterARestart) {
  // The splash covers the menu for its first 2.5 seconds (150 frames).
  const json first = Run(240, R"({"actions": [
    {"frame": 160, "set": "asset:RD_IdleData.moneyAmountDouble", "value": 1000},
    {"frame": 170, "tap": "Canvas/Menu/Build"},
    {"frame": 200, "tap": "Canvas/BuildWindow/Scroll/Rows/BuildButton_0/Buy"}
  ]})");
  // Buying at frame 200 leaves 40 frames for the building to appear. The price was 100 and doubles
  // to 200, in the preferences as well as on the button.
  ASSERT_EQ(Named(first, "newBuild").size(), 1u);
  EXPECT_EQ(first["prefs"]["build_count0"], 1);
  EXPECT_EQ(first["prefs"]["build_price0"], 200);
  EXPECT_EQ(Text(first, std::string(kRow) + "/Buy/Price"), "$200");
  // Compared with the saved "money" for exact equality below, so the amount must survive the
  // preferences file without being rounded.
  const double moneyAtQuit = first["assets"]["RD_IdleData"]["fields"]["moneyAmountDouble"];
  EXPECT_NEAR(moneyAtQuit, 1000.0 - 100.0, 10.0);  // paid 100; a little income since
  EXPECT_EQ(first["prefs"]["money"], moneyAtQuit);

  // Frame 80 restores the shop; nothing is tapped this time.
  const json second = Run(85, R"({"actions": []})");
  const auto buildings = Named(second, "newBuild");
  ASSERT_EQ(buildings.size(), 1u);
  const std::vector<float> at = buildings[0]["position"];  // the first point
  ASSERT_EQ(at.size(), 3u);
  EXPECT_FLOAT_EQ(at[0], -4.0f);
  EXPECT_FLOAT_EQ(at[1], 0.2f);
  EXPECT_FLOAT_EQ(at[2], -2.0f);
  EXPECT_EQ(Text(second, std::string(kRow) + "/Count"), "x1");
  EXPECT_EQ(Text(second, std::string(kRow) + "/Buy/Price"), "$200");
  EXPECT_EQ(second["assets"]["RD_Build"]["fields"]["buildPrices"][0], 200);
  EXPECT_EQ(second["assets"]["RD_IdleData"]["fields"]["gameLoaded"], true);
}

}  // namespace
