/*
 * Checks the statistics window in the launched game, where a refresh carries a changed asset value
 * to its row's label, and then the same refresh on a bare runtime that is never stepped, so that
 * no labels exist yet.
 */
#include "game/economy/StatsManager.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/RD_StatsData.h"
#include "tests/game/GameFixture.h"

namespace {

class StatsTest : public gametest::GameFixture {};

TEST_F(StatsTest, ThreeStatisticsMakeThreeRowsInAContainerFourHundredTall) {
  Launch();
  Frames(1);
  auto& rows = *Get<engine::RectTransform>("Canvas/StatsWindow/Rows");
  EXPECT_EQ(rows.sizeDelta.y, 400.0f);
  ASSERT_EQ(rows.transform().childCount(), 3);
  auto title = [&](int i) {
    return rows.transform()
        .GetChild(i)
        ->Find("Title")
        ->gameObject()
        .GetComponent<engine::Text>()
        ->text;
  };
  EXPECT_EQ(title(1), "Spent on buildings");
  EXPECT_EQ(Get<engine::Text>("Canvas/StatsWindow/Description")->text, "Your island so far");
  // The asset is changed behind the window's back; the refresh on the next line is what must bring
  // 400 to the label.
  Asset<RD_StatsData>("RD_StatsData")->stats[1].value = 400;
  StatsManager::Instance()->LoadSpesificStat(1);
  EXPECT_EQ(StatsManager::Instance()->statsTexts[1]->text, "400");
  StatsManager::Instance()->LoadSpesificStat(7);  // no such row: skipped
}

TEST(StatsManagerAloneTest, ARefreshBeforeTheRowsExistIsSkipped) {
  engine::Runtime runtime;
  RD_StatsData data;
  // With three entries index 0 is valid in the data, so the missing label is what the refresh has
  // to cope with.
  data.stats.resize(3);
  auto* stats = runtime.scene().CreateObject("Stats")->AddComponent<StatsManager>();
  stats->statsData = &data;
  stats->LoadSpesificStat(0);  // before Start: nothing to refresh, nothing breaks
  EXPECT_TRUE(stats->statsTexts.empty());
}

}  // namespace
