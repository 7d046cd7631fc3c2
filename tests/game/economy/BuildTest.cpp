#include "game/economy/Build.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GamePreferences.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RD_StatsData.h"
#include "game/economy/BuildItem.h"
#include "game/economy/BuildModels.h"
#include "tests/game/GameFixture.h"

using engine::PlayerPrefs;

namespace {

constexpr const char* kRows = "Canvas/BuildWindow/Scroll/Rows";

class BuildTest : public gametest::GameFixture {
 protected:
  // Opens the island with no idle income, so only the shop moves the money, and
  // plays up to the build shop's start-up stage.
  void OpenShop() {
    if (!content) LoadContent();
    Asset<RD_IdleData>("RD_IdleData")->moneyPerSecond = 0.0f;
    Open();
    Frames(80);
  }
  RD_IdleData* data() const { return Asset<RD_IdleData>("RD_IdleData"); }
  RD_Build* rd() const { return Asset<RD_Build>("RD_Build"); }
  CD_Build* cd() const { return Asset<CD_Build>("CD_Build"); }
  std::string Row(int i, const char* child) const {
    return std::string(kRows) + "/BuildButton_" + std::to_string(i) + "/" + child;
  }
  std::string PriceLabel(int i) const { return Get<engine::Text>(Row(i, "Buy/Price"))->text; }
  std::string CountLabel(int i) const { return Get<engine::Text>(Row(i, "Count"))->text; }
  std::vector<engine::Vec3> BuildingPositions() const {
    std::vector<engine::Vec3> out;
    for (engine::GameObject* o : runtime->scene().objects()) {
      if (o->name() == "newBuild") out.push_back(o->transform().position());
    }
    return out;
  }
};

TEST_F(BuildTest, RefusesAtEqualMoneyAndBuysAboveIt) {
  OpenShop();
  ASSERT_EQ(rd()->buildPrices[0], 100);
  const int32_t spentBefore = Asset<RD_StatsData>("RD_StatsData")->stats[1].value;
  WireClickSound();

  data()->moneyAmountDouble = 100.0;
  Build::Instance()->BuildButton(0);
  Frames(1);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 100.0);
  EXPECT_EQ(PriceLabel(0), "$100");
  EXPECT_EQ(CountLabel(0), "x0");
  EXPECT_FALSE(PlayerPrefs::HasKey("build_count0"));
  EXPECT_EQ(CountNamed("newBuild"), 0);
  EXPECT_EQ(PlayedSources(), std::vector<std::string>{"SFX/Fail"}) << "it can't pay";
  EXPECT_TRUE(vibrator.calls().empty());

  data()->moneyAmountDouble = 100.5;
  Build::Instance()->BuildButton(0);
  Frames(1);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 0.5);
  EXPECT_EQ(PriceLabel(0), "$200");
  EXPECT_EQ(CountLabel(0), "x1");
  EXPECT_EQ(PlayerPrefs::GetInt("build_count0"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("build_price0"), 200);
  EXPECT_EQ(Asset<RD_StatsData>("RD_StatsData")->stats[1].value, spentBefore + 100);
  ASSERT_EQ(BuildingPositions().size(), 1u);
  EXPECT_EQ(BuildingPositions()[0], cd()->buildItems[0].itemPrefab.objPoints[0]);
  // The shop's click, then the building landing.
  EXPECT_EQ(PlayedSources(), (std::vector<std::string>{"SFX/Fail", "SFX/Click", "SFX/Building"}));
  ASSERT_EQ(vibrator.calls().size(), 1u);
  EXPECT_EQ(vibrator.calls()[0].milliseconds, 200);
}

TEST_F(BuildTest, PricesDoubleUntilEveryPointIsTaken) {
  OpenShop();
  // The windmill has three points and starts at 250.
  const auto& points = cd()->buildItems[1].itemPrefab.objPoints;
  ASSERT_EQ(points.size(), 3u);
  auto* stats = Asset<RD_StatsData>("RD_StatsData");
  const int32_t spentBefore = stats->stats[1].value;
  data()->moneyAmountDouble = 1e6;

  const std::vector<std::pair<int, float>> afterEach = {
      {500, 1.0f / 3}, {1000, 2.0f / 3}, {2000, 1.0f}};
  for (size_t n = 0; n < afterEach.size(); ++n) {
    Build::Instance()->BuildButton(1);
    Frames(1);
    EXPECT_EQ(rd()->buildPrices[1], afterEach[n].first);
    EXPECT_EQ(PriceLabel(1), "$" + std::to_string(afterEach[n].first));
    EXPECT_FLOAT_EQ(Get<engine::Image>(Row(1, "Status/Fill"))->fillAmount, afterEach[n].second);
  }
  // The price paid is counted, not the doubled one.
  EXPECT_EQ(stats->stats[1].value, spentBefore + 250 + 500 + 1000);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 1e6 - 1750);

  // Sold out: the fourth press changes nothing.
  WireClickSound();
  Build::Instance()->BuildButton(1);
  Frames(1);
  EXPECT_EQ(CountLabel(1), "x3");
  EXPECT_EQ(rd()->buildPrices[1], 2000);
  EXPECT_EQ(PlayerPrefs::GetInt("build_count1"), 3);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 1e6 - 1750);
  EXPECT_EQ(Plays(), 0);

  // The n-th copy stands on the n-th point.
  EXPECT_EQ(BuildingPositions(), points);

  // The bar flashed green on the last purchase and is built green half a second on.
  Frames(31);
  const engine::Color c = Get<engine::Image>(Row(1, "Status/Fill"))->color;
  EXPECT_NEAR(c.g, 180.0f / 255.0f, 1e-3f);
  EXPECT_NEAR(c.r, 0.0f, 1e-3f);
}

TEST_F(BuildTest, StoredPricesOfZeroOrOneKeepTheStartingPrice) {
  const std::pair<int, const char*> cases[] = {{0, "$100"}, {1, "$100"}, {2, "$2"}, {800, "$800"}};
  for (const auto& [stored, label] : cases) {
    PlayerPrefs::SetInt("build_price0", stored);
    LoadContent();
    OpenShop();
    EXPECT_EQ(PriceLabel(0), label) << stored;
  }
}

TEST_F(BuildTest, OneRowPerItemAndAContainerSizedToThem) {
  for (size_t items : {4u, 2u}) {
    LoadContent();
    cd()->buildItems.resize(items);
    OpenShop();
    const auto* container = Get<engine::RectTransform>(kRows);
    EXPECT_FLOAT_EQ(container->sizeDelta.y, static_cast<float>(items) * 250.0f + 250.0f);
    EXPECT_EQ(Build::Instance()->buildObjectsLength, static_cast<int32_t>(items));
    for (size_t i = 0; i < items; ++i) {
      const std::string row = std::string(kRows) + "/BuildButton_" + std::to_string(i);
      auto* item = Get<BuildItem>(row);
      ASSERT_NE(item, nullptr) << row;
      EXPECT_EQ(item->btnNo, static_cast<int32_t>(i));
      EXPECT_EQ(item->titleText->text, cd()->buildItems[i].itemTitle);
      EXPECT_EQ(item->descText->text, cd()->buildItems[i].itemDesc);
      EXPECT_EQ(Build::Instance()->priceTexts[i].get(), item->priceText.get());
    }
    EXPECT_FALSE(Exists(std::string(kRows) + "/BuildButton_" + std::to_string(items)));
  }
  // A row's buy button buys its own item.
  data()->moneyAmountDouble = 1e6;
  Find(Row(1, "Buy"))->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(rd()->buildAmounts[1], 1);
  EXPECT_EQ(rd()->buildAmounts[0], 0);
}

TEST_F(BuildTest, RestartRecreatesTheBoughtBuildingsBeforeTheGameIsLoaded) {
  LoadContent();
  rd()->buildPrices[0] = 50;
  OpenShop();
  data()->moneyAmountDouble = 1000.0;
  Build::Instance()->BuildButton(0);
  Build::Instance()->BuildButton(0);
  ASSERT_EQ(rd()->buildPrices[0], 200);

  Restart();
  Open();
  Frames(79);
  EXPECT_FALSE(data()->gameLoaded);
  EXPECT_EQ(CountNamed("newBuild"), 0);
  Frames(1);
  EXPECT_TRUE(data()->gameLoaded);
  const auto& points = cd()->buildItems[0].itemPrefab.objPoints;
  EXPECT_EQ(BuildingPositions(), (std::vector<engine::Vec3>{points[0], points[1]}));
  EXPECT_EQ(CountLabel(0), "x2");
  EXPECT_EQ(PriceLabel(0), "$200");
  EXPECT_FLOAT_EQ(Get<engine::Image>(Row(0, "Status/Fill"))->fillAmount, 2.0f / 4.0f);
  // Only the restored counts, not the starting state, are rebuilt.
  EXPECT_EQ(rd()->buildAmounts[1], 0);
}

TEST_F(BuildTest, ADamagedStoredCountIsKeptWithinThePoints) {
  // The house has four points.
  const struct {
    int stored;
    int count;
    const char* message;
  } cases[] = {{-3, 0, "build_count0 holds -3, outside 0..4; using 0"},
               {99, 4, "build_count0 holds 99, outside 0..4; using 4"},
               {4, 4, nullptr}};
  for (const auto& c : cases) {
    Close();
    PlayerPrefs::SetInt("build_count0", c.stored);
    engine::LogCapture log;
    LoadContent();
    OpenShop();
    EXPECT_EQ(rd()->buildAmounts[0], c.count) << c.stored;
    EXPECT_EQ(CountNamed("newBuild"), c.count) << c.stored;
    if (c.message) {
      EXPECT_TRUE(log.Contains(c.message)) << c.stored;
    }
    // The file keeps what it held until the next purchase writes the key.
    EXPECT_EQ(PlayerPrefs::GetInt("build_count0"), c.stored);
    data()->moneyAmountDouble = 1e6;
    for (int press = 0; press < 6; ++press) Build::Instance()->BuildButton(0);
    EXPECT_EQ(rd()->buildAmounts[0], 4) << c.stored;
    EXPECT_EQ(CountNamed("newBuild"), 4) << c.stored;
  }
}

// A stored price no purchase made (near 2^31, it would wrap round when doubled
// and later purchases would add money) comes back in range.
TEST_F(BuildTest, ADamagedStoredPriceIsKeptWithinWhatTheRowReaches) {
  PlayerPrefs::SetInt("build_count0", 1);
  PlayerPrefs::SetInt("build_price0", 1'073'741'829);
  engine::LogCapture log;
  LoadContent();
  OpenShop();
  // The house's four points: $100 doubled four times is its highest price.
  EXPECT_EQ(rd()->buildPrices[0], 1600);
  EXPECT_TRUE(log.Contains("build_price0 holds 1073741829, outside 2..1600; using 1600"));
  // A price at the top of the range stays there instead of wrapping.
  rd()->buildPrices[0] = 2'000'000'000;
  data()->moneyAmountDouble = 1e10;
  for (int press = 0; press < 3; ++press) {
    const double before = data()->moneyAmountDouble;
    Build::Instance()->BuildButton(0);
    EXPECT_LT(data()->moneyAmountDouble, before) << press;
    EXPECT_GT(rd()->buildPrices[0], 0) << press;
  }
}

// A kill right after a purchase finds the building and the money it cost.
TEST_F(BuildTest, APurchaseSavesTheMoneyInTheSameWrite) {
  OpenShop();
  data()->moneyAmountDouble = 1000.0;
  data()->farmWorth = 1500.0;
  Build::Instance()->BuildButton(0);
  const auto disk = OnDisk();
  EXPECT_EQ(disk["ints"]["build_count0"], 1);
  EXPECT_EQ(disk["floats"]["money"], 900.0);
  EXPECT_EQ(disk["floats"]["farmValue"], 1500.0);

  KillAndRestart();
  OpenShop();
  EXPECT_EQ(rd()->buildAmounts[0], 1);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 900.0);
}

// Start-up ends at the missing container, before any row exists: the buttons
// then buy nothing and nothing breaks.
TEST_F(BuildTest, WithoutAContainerTheButtonsDoNothing) {
  LoadContent();
  Open();
  Build::Instance()->ShopContainer.Reset();
  data()->moneyPerSecond = 0.0f;
  engine::LogCapture log;
  Frames(80);
  ASSERT_FALSE(log.lines().empty());  // the missing reference is reported
  data()->moneyAmountDouble = 1000.0;
  for (int i = 0; i < 3; ++i) Build::Instance()->BuildButton(i);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 1000.0);
  EXPECT_EQ(rd()->buildAmounts[0], 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("build_count0"));
}

}  // namespace
