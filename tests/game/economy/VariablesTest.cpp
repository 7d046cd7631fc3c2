// Saved progress: the first-run decision, the keys and their 32-bit types, and
// the saves that keep progress when the process is killed.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/ui/Text.h"
#include "game/core/BoostData.h"
#include "game/core/GamePreferences.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RewardData.h"
#include "game/economy/Variables.h"
#include "game/shell/BoostManager.h"
#include "tests/game/GameFixture.h"

namespace {

class VariablesTest : public gametest::GameFixture {
 protected:
  // Leaves the preferences as an earlier run would: "HasPlayed" makes the next launch a later run,
  // which loads the keys. Call it before Launch.
  void SaveKeys(float money, float speed) {
    session->run().ReopenPrefs();
    engine::PlayerPrefs::SetInt("HasPlayed", 1);
    engine::PlayerPrefs::SetFloat("money", money);
    engine::PlayerPrefs::SetFloat("gameSpeed", speed);
    engine::PlayerPrefs::Save();
  }
};

TEST_F(VariablesTest, FirstStartMarksHasPlayedAndIsLoadedBeforeTheFirstFrame) {
  Launch();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("HasPlayed"), 1);
  EXPECT_TRUE(Asset<RD_IdleData>("RD_IdleData")->gameLoaded);
  // The first run stores its marker without saving progress, so a kill right here leaves
  // "HasPlayed" alone in the file; AKeyNeverSavedKeepsTheAssetValue starts from that state.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("money"));
  EXPECT_EQ(OnDisk()["ints"]["HasPlayed"], 1);  // on disk at once
}

TEST_F(VariablesTest, LaterStartLoadsTheKeysAndWaitsForTheBuildShop) {
  // Speed 0 keeps the income at frame 80 from changing the loaded amount.
  SaveKeys(1234.56f, 0.0f);
  Launch();
  auto& data = *Asset<RD_IdleData>("RD_IdleData");
  // The key is a 32-bit float, and the one nearest to 1234.56 is 1234.56005859375. Widening it to
  // double is exact, so the values can be compared for equality.
  EXPECT_EQ(data.moneyAmountDouble, 1234.56005859375);
  EXPECT_FALSE(data.gameLoaded);
  // Frames 79 and 80 are checked one after the other to pin the very frame at which loading ends.
  ToFrame(79);
  EXPECT_FALSE(data.gameLoaded);
  ToFrame(80);
  EXPECT_TRUE(data.gameLoaded);
  // Income at frame 80 with game speed 0: the label is written, the money unchanged.
  EXPECT_EQ(Get<engine::Text>("Canvas/TopBar/Money")->text, "$1234.6");
  EXPECT_EQ(data.moneyAmountDouble, 1234.56005859375);
}

TEST_F(VariablesTest, QuitSavesEveryKeyUnderItsNameAndType) {
  Launch();
  auto& data = *Asset<RD_IdleData>("RD_IdleData");
  // Floats of this size are 2 apart, so saving as a 32-bit float rounds 20000000.7 to 20000000;
  // the loss is expected below.
  data.moneyAmountDouble = 20000000.7;
  data.farmWorth = 12.5;
  data.WorldLevel = 2;
  Asset<RewardData>("RewardData")->randomRewardAmount = 3;
  data.gameSpeed = 2.0f;
  runtime->Quit();
  const auto disk = OnDisk();
  EXPECT_EQ(disk["floats"]["money"], 20000000.0);
  EXPECT_EQ(disk["floats"]["farmValue"], 12.5);
  EXPECT_EQ(disk["ints"]["worldLevel"], 2);
  EXPECT_EQ(disk["ints"]["randomRewardCount"], 3);
  EXPECT_EQ(disk["floats"]["gameSpeed"], 2.0);
  EXPECT_EQ(data.moneyAmountFloat, 20000000.0f);
  // A new start must bring the values back from the file, not just find them written there.
  Restart();
  Open();
  EXPECT_EQ(Asset<RD_IdleData>("RD_IdleData")->gameSpeed, 2.0f);
  EXPECT_EQ(Asset<RD_IdleData>("RD_IdleData")->WorldLevel, 2);
}

TEST_F(VariablesTest, TheTimeOfSavingIsStoredOnlyForWelcomeBack) {
  engine::WallClock::Pin(1'800'000'000);
  Launch();
  runtime->Quit();
  EXPECT_EQ(OnDisk()["strings"]["lastSaveTime"], "1800000000");
  // The first run's file is removed, so that its lastSaveTime cannot be taken for one written by
  // the second run.
  std::filesystem::remove(prefsPath());
  Restart();
  Open();
  Asset<GamePreferences>("GamePreferences")->Welcome = false;
  runtime->Quit();
  EXPECT_FALSE(OnDisk()["strings"].contains("lastSaveTime"));
  // The money key shows that the quit did save, so the missing time is due to the flag.
  EXPECT_TRUE(OnDisk()["floats"].contains("money"));
}

TEST_F(VariablesTest, AKeyNeverSavedKeepsTheAssetValue) {
  // A run killed before its first save left only "HasPlayed".
  engine::PlayerPrefs::SetInt("HasPlayed", 1);
  engine::PlayerPrefs::Save();
  Launch();
  auto& data = *Asset<RD_IdleData>("RD_IdleData");
  EXPECT_EQ(data.gameSpeed, 1.0f);  // not zeroed: income goes on
  ToFrame(90);
  // The balance starts at 0 and speed 1 earns 0.5 at a time, so two incomes make 1.0.
  EXPECT_EQ(data.moneyAmountDouble, 1.0);  // frames 80 and 90
}

TEST_F(VariablesTest, SavesWhenTheAppLosesFocusGoesToTheBackgroundOrAtTheInterval) {
  Launch();
  auto& data = *Asset<RD_IdleData>("RD_IdleData");
  data.gameSpeed = 0.0f;  // no income to blur the saved values
  // The amount differs for each trigger (7, 8, then 9), so a check cannot pass on the value left
  // by the save before it.
  data.moneyAmountDouble = 7;
  runtime->SetFocused(false);
  EXPECT_EQ(OnDisk()["floats"]["money"], 7.0);
  data.moneyAmountDouble = 8;
  runtime->SetPaused(true);
  EXPECT_EQ(OnDisk()["floats"]["money"], 8.0);
  // The steady save: every 30 s of real time.
  data.moneyAmountDouble = 9;
  // The wait stops just short of 30 s to show that no save comes early; the ten frames after it
  // cross the interval.
  const double start = engine::Time::unscaledTime();
  while (engine::Time::unscaledTime() - start < 29.9) runtime->Step(gametest::kFrame);
  EXPECT_EQ(OnDisk()["floats"]["money"], 8.0);
  Frames(10);
  EXPECT_EQ(OnDisk()["floats"]["money"], 9.0);
}

TEST_F(VariablesTest, ABoostRunningAtQuitGoesOnAfterARestartAndEnds) {
  Launch();
  ToFrame(61);
  Get<BoostManager>("BoostManager")->BoostGame(3);
  Frames(10);
  Restart();
  Open();
  auto& boost = *Asset<BoostData>("BoostData");
  auto& data = *Asset<RD_IdleData>("RD_IdleData");
  EXPECT_TRUE(boost.isBoostActive);
  // Ten frames of 0.01 have been counted off the full 30 before the restart. The tolerance leaves
  // room for one count more or less.
  EXPECT_NEAR(boost.boostTime, 29.9f, 0.011f);
  EXPECT_EQ(data.gameSpeed, 3.0f);
  // About 2,990 counting frames from frame 60 on end it.
  ToFrame(60 + 2995);
  EXPECT_FALSE(boost.isBoostActive);
  EXPECT_EQ(data.gameSpeed, 1.0f);
}

// Reads "HasPlayed" in Awake like the tutorial does, at the default order.
class HasPlayedReader : public engine::Component {
 public:
  // Starts at a value the read would not give here, so an Awake that did not run differs from a
  // missing key read as 0.
  int seen = -1;
  void Awake() override { seen = engine::PlayerPrefs::GetInt("HasPlayed"); }
};

TEST_F(VariablesTest, TheLoaderDecidesTheFirstRunBeforeAnyOtherComponentLooks) {
  engine::Runtime rt;
  RD_IdleData data;
  RewardData rewards;
  HasPlayedReader* reader;
  {
    // Both objects are made within the batch so that the loader has its data before it wakes. The
    // reader is created first on purpose: seeing 1 then shows that the loader ran ahead of it
    // despite the order of creation.
    engine::Scene::ActivationBatch batch(rt.scene());
    reader = rt.scene().CreateObject("Tutorial")->AddComponent<HasPlayedReader>();
    auto* loader = rt.scene().CreateObject("Variables")->AddComponent<Variables>();
    loader->data = &data;
    loader->rewardData = &rewards;
  }
  EXPECT_TRUE(data.gameLoaded);
  EXPECT_EQ(reader->seen, 1);
}

// Values no run saved (a damaged or hand-edited file) are refused with a line
// naming the key; the asset's value stays. The island allows 3 waiting rewards.
TEST_F(VariablesTest, DamagedValuesAreRefusedOrKeptInRange) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* key;
    std::variant<int32_t, float> stored;
    double used;       // the value the game goes on with
    const char* line;  // nullptr: used as it stands, without a word
  };
  // A value that is not finite, or a negative worldLevel, gives way to the asset's value
  // ("keeping"). A finite one outside its range moves to the nearest bound ("using"): money of
  // -1e30 becomes -2147483648, and a boostTime of 1e6 becomes 30.
  const Case cases[] = {
      {"money", nan, 0, "money holds NaN; keeping 0"},
      {"money", inf, 0, "money holds Infinity; keeping 0"},
      {"money", -12.5f, -12.5, nullptr},  // a debt is possible, not a fault
      {"money", -1e30f, -2147483648.0,
       "money holds -1E+30, outside -2.147484E+09..3.402823E+38; using -2.147484E+09"},
      {"gameSpeed", 3e38f, 100, "gameSpeed holds 3E+38, outside 0..100; using 100"},
      {"gameSpeed", -1000.0f, 0, "gameSpeed holds -1000, outside 0..100; using 0"},
      {"boostTime", inf, 0, "boostTime holds Infinity; keeping 0"},
      {"boostTime", 1e6f, 30, "boostTime holds 1000000, outside -1..30; using 30"},
      {"boostTime", 12.5f, 12.5, nullptr},
      {"farmValue", -inf, 0, "farmValue holds -Infinity; keeping 0"},
      {"gameSpeed", nan, 1, "gameSpeed holds NaN; keeping 1"},
      {"worldLevel", -1, 0, "worldLevel holds -1; keeping 0"},
      // The island keeps at most 2 rewards waiting.
      {"randomRewardCount", 2147483647, 2,
       "randomRewardCount holds 2147483647, outside 0..2; using 2"},
      {"randomRewardCount", -5, 0, "randomRewardCount holds -5, outside 0..2; using 0"},
      {"randomRewardCount", 2, 2, nullptr},
  };
  for (const Case& c : cases) {
    // The game of the previous case is closed before the keys are cleared, so that anything it
    // saves on its way out cannot mix with the new case.
    Close();
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt("HasPlayed", 1);
    // The time is tested as that of a running boost, so the active flag is stored with it.
    if (std::string(c.key) == "boostTime") engine::PlayerPrefs::SetInt("boostActive", 1);
    // The variant's type picks the setter, so a key is stored under the type the game saves it
    // with.
    if (const auto* i = std::get_if<int32_t>(&c.stored)) {
      engine::PlayerPrefs::SetInt(c.key, *i);
    } else {
      engine::PlayerPrefs::SetFloat(c.key, std::get<float>(c.stored));
    }
    // Begun before Launch, since the keys are loaded, and the refusals logged, during the start.
    engine::LogCapture log;
    Launch();
    const auto& data = *Asset<RD_IdleData>("RD_IdleData");
    // Integers and floats are widened to double, which is exact for both, so one column of
    // expected values serves all the keys.
    const std::map<std::string, double> fields = {
        {"money", data.moneyAmountDouble},
        {"farmValue", data.farmWorth},
        {"gameSpeed", data.gameSpeed},
        {"worldLevel", data.WorldLevel},
        {"randomRewardCount", Asset<RewardData>("RewardData")->randomRewardAmount},
        {"boostTime", Asset<BoostData>("BoostData")->boostTime}};
    EXPECT_EQ(fields.at(c.key), c.used) << c.key;
    if (c.line) {
      EXPECT_TRUE(log.Contains(c.line)) << c.line;
    } else {
      // The refusal lines share the word "holds" after the key, so its absence shows that the
      // value was accepted in silence.
      for (const auto& line : log.lines())
        EXPECT_EQ(line.find(" holds "), std::string::npos) << line;
    }
  }
}

}  // namespace
