// The resource loop on the island, played with the joystick as a player would:
// the berry patch bought by standing on it, berries onto the column, the press
// turning them into juice, a tree chopped and its wood sold at the market.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <source_location>
#include <sstream>
#include <string>

#include "app/runner/HeadlessRunner.h"
#include "engine/assets/ContentFormat.h"
#include "tests/support/Lookup.h"
#include "tests/support/TempDir.h"

using namespace driftwood;
using nlohmann::json;

namespace {

// The player starts on the beach at (0, 0, -6); the stick moves it at about
// seven units a second once the splash is over.
constexpr const char* kToTheFarm =
    R"({"frame": 200, "joystick": [0.5, 0.61]}, {"frame": 269, "joystick": [0, 0]})";

// Runs scripted scenarios through the headless runner and checks the state dump afterwards,
// including sounds, vibrations and a written scene. Each test hands Play a list of actions keyed
// by frame; Play wraps them in a script, runs the game and parses what it printed, and Fields,
// Counter and Carried read that dump. The options are shared by the runs of one test, so a setting
// made before one Play still holds for the next. A failed run returns a null dump, so the status
// is checked before the dump is read.
class ResourceScenarioTest : public ::testing::Test {
 protected:
  // A dump file of "-" sends the dump to the output stream, where Play parses it.
  void SetUp() override {
    options.prefsFile = (dir / "prefs.json").string();
    options.dumpFile = "-";
  }
  json Play(const std::string& actions, int frames) {
    const std::filesystem::path script = dir / "script.json";
    std::ofstream(script) << R"({"actions": [)" << actions << "]}";
    options.scriptFile = script.string();
    options.frames = frames;
    std::ostringstream out;
    status = RunHeadless(options, out, err);
    return status == 0 ? json::parse(out.str()) : json();
  }
  // The result refers into the dump, so the caller must keep the dump alive while using it. The
  // default argument is evaluated where Fields is called, so a failed lookup reports that place
  // and not this one.
  static const json& Fields(const json& dump, const std::string& path, const std::string& type,
                            const std::source_location& where = std::source_location::current()) {
    for (const json& o : dump["objects"]) {
      if (o["path"] != path) continue;
      for (const json& c : o["components"]) {
        if (c["type"] == type) return c["fields"];
      }
    }
    testsupport::FailLookup("no " + type + " at \"" + path + "\" in the dump", where);
  }
  static int Counter(const json& dump, const std::string& name) {
    return dump["assets"][name]["fields"]["_originalValue"].get<int>();
  }
  // The kind is an index into CollectedList: the tests below read wood at 1 and berries at 3. It
  // counts the objects on the column, which for wood differs from the counter.
  static size_t Carried(const json& dump, int kind) {
    return Fields(dump, "Player", "PlayerCollectable")["CollectedList"][kind]["objects"].size();
  }

  testsupport::TempDir dir;
  HeadlessOptions options;
  std::ostringstream err;
  int status = -1;
};

// The 15 coins given at frame 2 are exactly the patch's price, so the counter must end at 0. The
// player then stays on the patch for the rest of the 800 frames, collecting berries.
TEST_F(ResourceScenarioTest, StandingOnThePatchBuysItAndItsBerriesFlyOntoTheColumn) {
  const json dump =
      Play(std::string(R"({"frame": 2, "call": "ArcadeManager:ArcadeManager.IncreaseResource",
                                          "args": [15, "Type0"]}, )") +
               kToTheFarm,
           800);
  ASSERT_EQ(status, 0) << err.str();
  const json& patch = Fields(dump, "Farm/Patch", "PurchasableItem");
  EXPECT_TRUE(patch["isPurchased"]);
  EXPECT_EQ(patch["runtimePrice"], 0);
  EXPECT_EQ(Counter(dump, "Res_Coins"), 0);
  // Bought at about frame 360, a berry every 1.5 s since, each taken at once.
  EXPECT_GE(Carried(dump, 3), 3u);
  // The counter and the column are kept separately, so a berry counted but not stacked, or stacked
  // but not counted, shows up here.
  EXPECT_EQ(static_cast<size_t>(Counter(dump, "Res_Berries")), Carried(dump, 3));
  const json& berries = Fields(dump, "Player", "PlayerCollectable")["CollectedList"][3]["objects"];
  for (const json& b : berries) {
    // Finding the prefix at position 0 means the path starts with it: the berry hangs under the
    // player's stack anchor, whatever follows its name.
    EXPECT_EQ(b["object"].get<std::string>().rfind("Player/Model/StackAnchor/Berry", 0), 0u) << b;
  }
  EXPECT_EQ(Fields(dump, "Player", "PlayerCollectable")["TotalCollectedCount"], berries.size())
      << "paying in coins leaves the column's heights alone";
  // Sounds are told apart by the object that played them, so one purchase must give one entry from
  // SFX/Unlock and each carried berry one from SFX/Pickup.
  int fanfares = 0, ticks = 0;
  for (const json& s : dump["sounds"]) {
    fanfares += s["source"] == "SFX/Unlock" ? 1 : 0;
    ticks += s["source"] == "SFX/Pickup" ? 1 : 0;
  }
  EXPECT_EQ(fanfares, 1) << "the purchase plays the unlock fanfare";
  EXPECT_EQ(static_cast<size_t>(ticks), Carried(dump, 3)) << "each berry ticks as it lands";
  EXPECT_EQ(dump["vibrations"].back()["args"], json::array({100})) << "a medium vibration";
}

// The coins buy the patch and the 20 of Type2 pay for the press ground, which is why the scrap
// counter ends at 0. The player gathers berries until frame 900, then walks to the press in two
// legs and stops at frame 947, leaving some 450 frames for the deliveries and the pressing.
TEST_F(ResourceScenarioTest, BerriesCarriedToThePressLandOnItsSlotsAndComeOutAsJuice) {
  const json dump =
      Play(std::string(R"({"frame": 2, "call": "ArcadeManager:ArcadeManager.IncreaseResource",
                                          "args": [15, "Type0"]},
                                         {"frame": 3, "call": "ArcadeManager:ArcadeManager.IncreaseResource",
                                          "args": [20, "Type2"]}, )") +
               kToTheFarm + R"(,
                           {"frame": 900, "joystick": [-0.62, 0.78]}, {"frame": 930, "joystick": [-0.87, 0.49]},
                           {"frame": 947, "joystick": [0, 0]})",
           1400);
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_TRUE(Fields(dump, "Press/Ground", "PurchasableItem")["isPurchased"]);
  EXPECT_EQ(Counter(dump, "Res_Scrap"), 0);
  EXPECT_EQ(Carried(dump, 3), 0u) << "every berry went to the press";
  EXPECT_EQ(Counter(dump, "Res_Berries"), 0);
  const json& press = Fields(dump, "Press/Ground/Station/Intake", "Taker");
  const json& shelf = Fields(dump, "Press/Ground/Station/Shelf", "Giver");
  // Six berries: four became juice, filling the shelf; two wait on their slots.
  EXPECT_EQ(shelf["CurrentGiftCount"], 4);
  // The count closes: 4 juices and 2 waiting berries make the 6 delivered. With the shelf full,
  // the press must be idle although berries are still waiting.
  EXPECT_EQ(press["TakedObjectsCount"], 2);
  EXPECT_FALSE(press["isConverting"]);
  for (const json& item : press["TakedObjects"]) {
    EXPECT_EQ(item["object"].get<std::string>().rfind("Press/Ground/Station/Intake/Slots/Berry", 0),
              0u)
        << item;
  }
  for (const json& gift : shelf["GiftList"]) {
    EXPECT_EQ(gift["object"].get<std::string>().rfind("Press/Ground/Station/Shelf/Juice", 0), 0u)
        << gift;
  }
}

// The player walks to the tree by frame 262 and stands there until frame 600 while it is chopped,
// then walks to the market by frame 692. The tap on Sell comes at frame 720, after the arrival,
// because the panel belongs to the market's door.
TEST_F(ResourceScenarioTest, AChoppedTreesWoodIsSoldAtTheMarket) {
  const json dump =
      Play(R"({"frame": 200, "joystick": [-0.56, 0.83]}, {"frame": 262, "joystick": [0, 0]},
                           {"frame": 600, "joystick": [0.685, -0.728]}, {"frame": 674, "joystick": [1, 0]},
                           {"frame": 692, "joystick": [0, 0]}, {"frame": 720, "tap": "Canvas/MarketPanel/Sell"})",
           760);
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_FLOAT_EQ(Fields(dump, "Forest/Tree5", "TreeHealth")["currentHealth"].get<float>(), 0.0f);
  // Three wood, sold at three a coin.
  EXPECT_EQ(Counter(dump, "Res_Wood"), 0);
  // The game starts without coins, so 3 wood at 3 a coin leaves exactly 1.
  EXPECT_EQ(Counter(dump, "Res_Coins"), 1);
  EXPECT_EQ(Carried(dump, 1), 0u) << "wood is counted, never carried";
  for (const json& o : dump["objects"]) {
    if (o["path"] == "Canvas/MarketPanel") {
      EXPECT_TRUE(o["active"]) << "the player is at the door";
    }
  }
  // Indexing the map adds a missing name with 0, so a sound that never played compares as 0
  // instead of failing the lookup.
  std::map<std::string, int> played;
  for (const json& s : dump["sounds"]) ++played[s["source"].get<std::string>()];
  EXPECT_EQ(played["SFX/Chop"], 3) << "one chop a hit";
  EXPECT_EQ(played["SFX/Cash"], 1) << "the sale";
  EXPECT_EQ(played["SFX/Bonus"], 0);
}

// Only the place action moves the player, so the crate must be collected from where it is set
// down. The position and the turn are compared at the end of the 30 frames, with a little room for
// settling.
TEST_F(ResourceScenarioTest, PlaceSetsThePlayerDownBesideACrateAtRest) {
  const json dump = Play(R"({"frame": 2, "place": "Player", "position": [-3, 0.02, -4.6],
                            "rotation": [0, 90, 0]})",
                         30);
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_TRUE(Fields(dump, "Beach/Crate2", "CollectableItem")["isCollected"]);
  EXPECT_EQ(Carried(dump, 3), 1u);
  for (const json& o : dump["objects"]) {
    if (o["path"] != "Player") continue;
    EXPECT_NEAR(o["position"][0].get<float>(), -3.0f, 0.05f);
    EXPECT_NEAR(o["rotation"][1].get<float>(), 90.0f, 0.5f);
  }
}

// The planter's two calls are made on successive frames, GetPositions before SetPositions, and the
// scene is written by the same run. The trees are then counted both in the written file and in the
// planter's own list.
TEST_F(ResourceScenarioTest, WriteSceneKeepsTheTreesAPlanterPlanted) {
  const std::filesystem::path written = dir / "Planted.json";
  options.writeSceneFile = written.string();
  const json dump = Play(R"({"frame": 2, "call": "Forest/Planter:TreesManager.GetPositions"},
                           {"frame": 3, "call": "Forest/Planter:TreesManager.SetPositions"})",
                         5);
  ASSERT_EQ(status, 0) << err.str();
  std::stringstream text;
  text << std::ifstream(written).rdbuf();
  const json scene = json::parse(text.str());
  // In the compact form content is written in, which reads back as the same scene.
  EXPECT_EQ(text.str(), engine::FormatContent(scene));
  // This points into the parsed scene, which therefore has to outlive the count below.
  const json* forest = nullptr;
  for (const json& o : scene["objects"]) {
    if (o["name"] == "Forest") forest = &o;
  }
  ASSERT_NE(forest, nullptr);
  int planted = 0;
  // The name must match exactly, so the numbered trees already in the forest, such as Tree5, are
  // not counted as planted.
  for (const json& child : (*forest)["children"]) planted += child["name"] == "Tree" ? 1 : 0;
  EXPECT_EQ(planted, 8);
  EXPECT_EQ(Fields(dump, "Forest/Planter", "TreesManager")["NewTrees"].size(), 8u);

  // The folders in this path do not exist, so the scene cannot be written. The options carry over
  // from the first run; only the target changes, and the run must end with the command-line exit
  // code and a message.
  options.writeSceneFile = (dir / "missing" / "folder" / "x.json").string();
  Play(R"({"frame": 2, "call": "Forest/Planter:TreesManager.GetPositions"})", 3);
  EXPECT_EQ(status, kExitBadCommandLine);
  EXPECT_NE(err.str().find("cannot write the scene to"), std::string::npos) << err.str();
}

// Calling OnPurchased on the press ground buys it without touching the coins, so all 10 are left
// for the turbine's plot. The player stands at the plot from frame 200 to 400 to pay, then is set
// down at the drone pad for the last 20 frames, which is why the pad's trigger holds the player at
// the end.
TEST_F(ResourceScenarioTest, TheTurbineSpinsOnlyOnceItsPlotIsPaidAndThePadNoticesThePlayer) {
  // The plot comes up once the press ground before it is bought.
  const json dump = Play(R"({"frame": 2, "call": "ArcadeManager:ArcadeManager.IncreaseResource",
                             "args": [10, "Type0"]},
                            {"frame": 3, "call": "Press/Ground:PurchasableItem.OnPurchased"},
                            {"frame": 200, "place": "Player", "position": [5.2, 0.02, 5.2]},
                            {"frame": 400, "place": "Player", "position": [-6, 0.02, 6]})",
                         420);
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_TRUE(Fields(dump, "Hill/TurbinePlot", "PurchasableItem")["isPurchased"]);
  EXPECT_EQ(Counter(dump, "Res_Coins"), 0);
  EXPECT_TRUE(Fields(dump, "Hill/WindTurbine", "TurbineAction")["isPurchased"]);
  EXPECT_EQ(Fields(dump, "Hill/DronePad", "ObjectTrigger")["triggeredObject"]["object"], "Player");
}

}  // namespace
