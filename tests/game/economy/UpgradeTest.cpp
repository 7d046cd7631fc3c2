/*
 * Exercises the research shop in the running island. OpenShop plays to frame 100, where the rows
 * are made and stored levels and prices show in them; ResearchButton then checks the balance and
 * the level, takes the price, doubles it for the next level and raises the level and the counter
 * of the item's type. The results are read back from the assets, the row widgets, the preferences
 * and the file on disk. Tests that edit the assets or the stored keys do so before the frames run.
 */
#include "game/economy/Upgrade.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RD_StatsData.h"
#include "game/economy/UpgradeItem.h"
#include "tests/game/GameFixture.h"

using engine::PlayerPrefs;

namespace {

constexpr const char* kRows = "Canvas/UpgradeWindow/Scroll/Rows";

class UpgradeTest : public gametest::GameFixture {
 protected:
  // The island with no idle income, played up to the research shop's stage.
  void OpenShop() {
    // A test may have loaded the content already in order to edit it, as with the upgrade types
    // below; it is then not loaded a second time.
    if (!content) LoadContent();
    // Cleared before the first frame, so that the exact balances compared later change through
    // research alone.
    data()->moneyPerSecond = 0.0f;
    Open();
    Frames(100);
  }
  RD_IdleData* data() const { return Asset<RD_IdleData>("RD_IdleData"); }
  RD_Upgrade* rd() const { return Asset<RD_Upgrade>("RD_Upgrade"); }
  CD_Upgrade* cd() const { return Asset<CD_Upgrade>("CD_Upgrade"); }
  UpgradeItem* Row(int i) const {
    return Get<UpgradeItem>(std::string(kRows) + "/UpgradeButton_" + std::to_string(i));
  }
  // The counters stand at 1 before any research, so one level gives 2 and ten levels give 11.
  std::array<int32_t, 4> Counters() const {
    return {data()->Upgrade1, data()->Upgrade2, data()->Upgrade3, data()->Upgrade4};
  }
};

// The balance must be strictly above the price. At 50 against 50 nothing is taken or stored; at 60
// the balance drops to 10, the next price is 100 and one level of ten fills a tenth of the bar.
TEST_F(UpgradeTest, RefusesAtEqualMoneyAndResearchesAboveIt) {
  OpenShop();
  ASSERT_EQ(rd()->upgradePrices[0], 50);
  // The total is compared with its value before the purchase, and must grow by the 50 paid, not by
  // the new price of 100.
  const int32_t spentBefore = Asset<RD_StatsData>("RD_StatsData")->stats[2].value;
  WireClickSound();
  engine::LogCapture log;

  data()->moneyAmountDouble = 50.0;
  Upgrade::Instance()->ResearchButton(0);
  EXPECT_TRUE(log.Contains("buttonID: 0"));
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 50.0);
  EXPECT_FALSE(PlayerPrefs::HasKey("researchStatus0"));
  EXPECT_EQ(PlayedSources(), std::vector<std::string>{"SFX/Fail"}) << "it can't pay";

  data()->moneyAmountDouble = 60.0;
  Upgrade::Instance()->ResearchButton(0);
  Frames(1);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 10.0);
  EXPECT_EQ(Row(0)->priceText->text, "$100");
  EXPECT_EQ(Row(0)->statusText->text, "x1");
  EXPECT_FLOAT_EQ(Row(0)->statusImage->fillAmount, 0.1f);
  EXPECT_EQ(PlayerPrefs::GetInt("researchStatus0"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("researchPrice0"), 100);
  EXPECT_EQ(Asset<RD_StatsData>("RD_StatsData")->stats[2].value, spentBefore + 50);
  // The list still holds the sound of the refused press, so the successful one adds just the
  // click.
  EXPECT_EQ(PlayedSources(), (std::vector<std::string>{"SFX/Fail", "SFX/Click"}));
  EXPECT_EQ(vibrator.calls().size(), 1u);
}

TEST_F(UpgradeTest, TenLevelsAtMost) {
  OpenShop();
  data()->moneyAmountDouble = 1e6;
  for (int level = 1; level <= 10; ++level) Upgrade::Instance()->ResearchButton(0);
  Frames(1);
  EXPECT_EQ(Row(0)->statusText->text, "x10");
  EXPECT_EQ(Row(0)->priceText->text, "$51200");  // 50 doubled ten times
  EXPECT_FLOAT_EQ(Row(0)->statusImage->fillAmount, 1.0f);
  EXPECT_EQ(data()->Upgrade1, 11);
  const double money = data()->moneyAmountDouble;
  // Ten doubling prices from 50 to 25600 add up to 50 * (2^10 - 1) = 51150, which leaves 948850.
  EXPECT_DOUBLE_EQ(money, 1e6 - 50.0 * 1023);

  engine::LogCapture log;
  // The balance would still cover the shown price of 51200, so the level cap is what stops this
  // eleventh press, though its button number is logged.
  Upgrade::Instance()->ResearchButton(0);
  EXPECT_TRUE(log.Contains("buttonID: 0"));
  EXPECT_EQ(rd()->upgradeAmounts[0], 10);
  EXPECT_EQ(data()->Upgrade1, 11);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, money);
  EXPECT_EQ(PlayerPrefs::GetInt("researchStatus0"), 10);
}

TEST_F(UpgradeTest, ARestoredLevelNineResearchesOnceMore) {
  PlayerPrefs::SetInt("researchStatus1", 9);
  PlayerPrefs::SetInt("researchPrice1", 61440);
  OpenShop();
  EXPECT_EQ(Row(1)->statusText->text, "x9");
  EXPECT_FLOAT_EQ(Row(1)->statusImage->fillAmount, 0.9f);
  data()->moneyAmountDouble = 1e6;
  Upgrade::Instance()->ResearchButton(1);
  // The first press leaves 938560, more than the new price of 122880, so this second one is
  // stopped by level 10 and not by a lack of money.
  Upgrade::Instance()->ResearchButton(1);
  EXPECT_EQ(rd()->upgradeAmounts[1], 10);
  EXPECT_EQ(rd()->upgradePrices[1], 122880);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 1e6 - 61440);
}

// An item's type, not its row, decides which counter goes up. With Default the level still rises
// to 1 while the four counters stay at 1.
TEST_F(UpgradeTest, EachTypeRaisesItsOwnCounter) {
  struct Case {
    UpgradeType type;
    std::array<int32_t, 4> counters;
  };
  const Case cases[] = {
      {UpgradeType::Default, {1, 1, 1, 1}},  {UpgradeType::Upgrade1, {2, 1, 1, 1}},
      {UpgradeType::Upgrade2, {1, 2, 1, 1}}, {UpgradeType::Upgrade3, {1, 1, 2, 1}},
      {UpgradeType::Upgrade4, {1, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    // Stored levels are cleared and the content is loaded afresh, so that one case's research does
    // not count in the next.
    PlayerPrefs::DeleteAll();
    LoadContent();
    cd()->UpgradeItemsCommon[2].UpgradeType = c.type;
    OpenShop();
    data()->moneyAmountDouble = 1e6;
    Upgrade::Instance()->ResearchButton(2);
    EXPECT_EQ(rd()->upgradeAmounts[2], 1);
    EXPECT_EQ(Counters(), c.counters) << static_cast<int>(c.type);
  }
}

TEST_F(UpgradeTest, AButtonOutsideTheRowsChangesNothing) {
  OpenShop();
  data()->moneyAmountDouble = 1e6;
  // The rows are 0 to 3, so these are the nearest numbers outside on both sides, and the balance
  // is large enough that price is no reason to refuse.
  for (int id : {-1, 4}) Upgrade::Instance()->ResearchButton(id);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 1e6);
  EXPECT_EQ(Counters(), (std::array<int32_t, 4>{1, 1, 1, 1}));
}

TEST_F(UpgradeTest, StoredPricesOfZeroOrOneKeepTheStartingPrice) {
  // The cases sit on both sides of the limit: 1 gives way to the starting price of 50, while 2 is
  // used as stored.
  const std::pair<int, const char*> cases[] = {{0, "$50"}, {1, "$50"}, {2, "$2"}, {400, "$400"}};
  for (const auto& [stored, label] : cases) {
    PlayerPrefs::SetInt("researchPrice0", stored);
    LoadContent();
    OpenShop();
    EXPECT_EQ(Row(0)->priceText->text, label) << stored;
  }
}

TEST_F(UpgradeTest, RowsAreMadeAtFrameHundredWithoutTouchingGameLoaded) {
  LoadContent();
  cd()->UpgradeItemsCommon.resize(3);
  Asset<RD_IdleData>("RD_IdleData")->moneyPerSecond = 0.0f;
  Open();
  Frames(99);
  EXPECT_FALSE(Exists(std::string(kRows) + "/UpgradeButton_0"));
  // A first run has this flag set from its start, so it is cleared just before frame 100 to show
  // that making the rows does not set it.
  data()->gameLoaded = false;
  Frames(1);
  EXPECT_FALSE(data()->gameLoaded);
  // Three rows of 250 and one more 250 beside them make 1000.
  EXPECT_FLOAT_EQ(Get<engine::RectTransform>(kRows)->sizeDelta.y, 3 * 250.0f + 250.0f);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(Row(i), nullptr) << i;
    EXPECT_EQ(Row(i)->btnNo, i);
    EXPECT_EQ(Row(i)->actionText->text, "RESEARCH");
    EXPECT_EQ(Row(i)->titleText->text, cd()->UpgradeItemsCommon[static_cast<size_t>(i)].ItemTitle);
  }
  EXPECT_FALSE(Exists(std::string(kRows) + "/UpgradeButton_3"));

  data()->moneyAmountDouble = 1e6;
  // Pressing the middle row shows that a button passes its own row number, since row 0 stays at
  // level 0.
  Row(1)->upgradeButtonGUI->onClick.Invoke();
  EXPECT_EQ(rd()->upgradeAmounts[1], 1);
  EXPECT_EQ(rd()->upgradeAmounts[0], 0);
}

TEST_F(UpgradeTest, ADamagedStoredLevelIsKeptWithinTen) {
  const std::pair<int, int> cases[] = {{-2, 0}, {25, 10}};
  for (const auto& [stored, level] : cases) {
    PlayerPrefs::SetInt("researchStatus0", stored);
    // The capture must begin before the start, because the line about the damaged level is written
    // while it is restored.
    engine::LogCapture log;
    LoadContent();
    OpenShop();
    EXPECT_EQ(rd()->upgradeAmounts[0], level) << stored;
    EXPECT_EQ(Row(0)->statusText->text, "x" + std::to_string(level));
    EXPECT_TRUE(log.Contains("researchStatus0 holds " + std::to_string(stored) +
                             ", outside 0..10; using " + std::to_string(level)));
  }
}

TEST_F(UpgradeTest, AResearchSavesTheMoneyInTheSameWrite) {
  OpenShop();
  data()->moneyAmountDouble = 1000.0;
  Upgrade::Instance()->ResearchButton(0);
  // Read without a quit in between, so the level and the balance of 1000 - 50 are on disk through
  // the research itself.
  const auto disk = OnDisk();
  EXPECT_EQ(disk["ints"]["researchStatus0"], 1);
  EXPECT_EQ(disk["floats"]["money"], 950.0);

  KillAndRestart();
  OpenShop();
  EXPECT_EQ(rd()->upgradeAmounts[0], 1);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 950.0);
}

TEST_F(UpgradeTest, WithoutAContainerTheButtonsDoNothing) {
  LoadContent();
  Open();
  // The shop must exist to be changed, hence after Open, but the container has to be gone before
  // frame 100, when the rows would be made.
  Upgrade::Instance()->ShopContainer.Reset();
  data()->moneyPerSecond = 0.0f;
  Frames(100);
  data()->moneyAmountDouble = 1000.0;
  for (int i = 0; i < 3; ++i) Upgrade::Instance()->ResearchButton(i);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, 1000.0);
  EXPECT_EQ(rd()->upgradeAmounts[0], 0);
}

}  // namespace
