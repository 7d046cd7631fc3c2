// Autoplay at the shops: a row scrolled out of its list is brought back into
// view and bought, rather than tapped where the list hides it.

#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/UpgradeModels.h"
#include "game/goals/Autoplay.h"
#include "tests/game/GameFixture.h"

namespace {

class AutoplayShopTest : public gametest::GameFixture {};

TEST_F(AutoplayShopTest, BuysTheCheapestResearchRowAfterItsListWasScrolledPastIt) {
  engine::PlayerPrefs::SetInt("HasPlayed", 1);  // no tutorial pages to read first
  // Only the first research row is cheap; the build shop asks more than the money.
  engine::PlayerPrefs::SetInt("build_count0", 4);
  engine::PlayerPrefs::SetInt("build_price0", 1600);
  LoadContent();
  Asset<RD_IdleData>("RD_IdleData")->moneyAmountDouble = 90.0;
  Asset<RD_IdleData>("RD_IdleData")->moneyPerSecond = 0.0f;
  Open();
  ToFrame(120);  // both shops are set up
  auto& scroll = *Get<engine::ScrollView>("Canvas/UpgradeWindow/Scroll");
  ASSERT_GT(scroll.maxOffset(), 0.0f) << "the research list fits its window";
  // Scrolled to the bottom, the first row out of sight.
  scroll.SetOffset(scroll.maxOffset());
  Autoplay autoplay;
  const auto& levels = Asset<RD_Upgrade>("RD_Upgrade")->upgradeAmounts;
  for (int frame = 0; frame < 10 * 60 && levels[0] == 0; ++frame) {
    autoplay.Apply(runtime->scene(), static_cast<float>(gametest::kFrame));
    Frames(1);
  }
  EXPECT_EQ(levels[0], 1);
}

}  // namespace
