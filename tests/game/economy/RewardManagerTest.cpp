#include "game/economy/RewardManager.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RewardData.h"
#include "tests/game/GameFixture.h"

using engine::PlayerPrefs;

namespace {

constexpr const char* kContainer = "Canvas/RewardButtons";

class RewardManagerTest : public gametest::GameFixture {
 protected:
  // Plays to the rewards' start-up stage (frame 40), with the timer at 0 from there,
  // for rewards every 30 units with at most 3 waiting (the island's own tuning
  // is content).
  void OpenRewards() {
    if (!content) LoadContent();
    data()->moneyPerSecond = 0.0f;
    rewards()->rewardStopTime = 30.0f;
    rewards()->maxRewardAmount = 3;
    Open();
    Frames(40);
    manager = RewardManager::Instance();
    rewards()->rewardTime = 0.0f;
  }
  RD_IdleData* data() const { return Asset<RD_IdleData>("RD_IdleData"); }
  RewardData* rewards() const { return Asset<RewardData>("RewardData"); }
  int Buttons() const { return Find(kContainer)->transform().childCount(); }
  // Frames until the count of waiting rewards changes, at most `limit`.
  int FramesToNextReward(int limit) {
    const int32_t count = rewards()->randomRewardAmount;
    for (int n = 1; n <= limit; ++n) {
      Frames(1);
      if (rewards()->randomRewardAmount != count) return n;
    }
    return -1;
  }

  RewardManager* manager = nullptr;
};

TEST_F(RewardManagerTest, ARewardEveryPeriodUpToTheMaximum) {
  OpenRewards();
  // 30 / 0.01 frames each, the remainder carried over.
  for (int expected = 1; expected <= 3; ++expected) {
    EXPECT_EQ(FramesToNextReward(4000), 3000) << expected;
    EXPECT_EQ(rewards()->randomRewardAmount, expected);
    EXPECT_EQ(manager->RewardItems.size(), static_cast<size_t>(expected));
    EXPECT_EQ(Buttons(), expected);
  }
  // At the maximum the timer stands at 0.
  EXPECT_EQ(FramesToNextReward(4000), -1);
  EXPECT_FLOAT_EQ(rewards()->rewardTime, 0.0f);
  EXPECT_EQ(Buttons(), 3);
}

TEST_F(RewardManagerTest, NoTimerBeforeTheGameIsLoaded) {
  PlayerPrefs::SetInt("HasPlayed", 1);  // a later run: loaded by the build shop at frame 80
  OpenRewards();
  Frames(39);
  EXPECT_FALSE(data()->gameLoaded);
  EXPECT_FLOAT_EQ(rewards()->rewardTime, 0.0f);
  Frames(11);
  EXPECT_TRUE(data()->gameLoaded);
  EXPECT_GT(rewards()->rewardTime, 0.0f);
}

TEST_F(RewardManagerTest, EveryButtonShowsAndCollectsTheNewestReward) {
  PlayerPrefs::SetInt("HasPlayed", 1);
  PlayerPrefs::SetInt("randomRewardCount", 2);
  LoadContent();
  data()->moneyAmountDouble = 0.0;
  OpenRewards();
  // Rebuilt from the saved count, which stays as it was.
  EXPECT_EQ(rewards()->randomRewardAmount, 2);
  ASSERT_EQ(Buttons(), 2);
  engine::GameObject* first = manager->RewardButtons[0].get();

  first->GetComponentInChildren<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(manager->currentRewardNo, 1);
  EXPECT_EQ(manager->rewardText->text, "$5000");
  EXPECT_TRUE(manager->rewardWindow->isOn());

  const double money = data()->moneyAmountDouble;
  Get<engine::Button>("Canvas/RewardWindow/Collect")->onClick.Invoke();
  Frames(1);
  EXPECT_DOUBLE_EQ(data()->moneyAmountDouble, money + 5000);
  EXPECT_EQ(rewards()->randomRewardAmount, 1);
  EXPECT_EQ(Buttons(), 1);
  EXPECT_EQ(Find(kContainer)->transform().children()[0], &first->transform());
  EXPECT_EQ(manager->RewardButtons.size(), 1u);
  EXPECT_EQ(manager->RewardButtons[0].get(), first);
  EXPECT_EQ(manager->RewardItems, std::vector<int32_t>{5000});
  EXPECT_FALSE(manager->rewardWindow->isOn());

  // The remaining button now shows reward 0.
  first->GetComponentInChildren<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(manager->currentRewardNo, 0);
}

TEST_F(RewardManagerTest, CollectingAtTheMaximumRestartsTheTimerFromZero) {
  PlayerPrefs::SetInt("HasPlayed", 1);
  PlayerPrefs::SetInt("randomRewardCount", 3);
  OpenRewards();
  Frames(100);  // the build shop loads the game at frame 80
  ASSERT_TRUE(data()->gameLoaded);
  EXPECT_FLOAT_EQ(rewards()->rewardTime, 0.0f);
  ASSERT_EQ(Buttons(), 3);

  manager->CheckReward(rewards()->randomRewardAmount - 1);
  manager->CollectRewardButton();
  EXPECT_EQ(rewards()->randomRewardAmount, 2);
  EXPECT_EQ(FramesToNextReward(4000), 3000);
  EXPECT_EQ(rewards()->randomRewardAmount, 3);
}

TEST_F(RewardManagerTest, IndexesOutsideTheRewardsChangeNothing) {
  OpenRewards();
  for (int index : {-1, 0, 1}) manager->CheckReward(index);
  EXPECT_FALSE(manager->rewardWindow->isOn());
  manager->currentRewardNo = 0;
  manager->CollectRewardButton();
  EXPECT_EQ(rewards()->randomRewardAmount, 0);
}

}  // namespace
