#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyHp.h"
#include "game/combat/TowerHP.h"
#include "game/core/IntVariable.h"
#include "game/economy/ArcadeData.h"
#include "game/resources/PurchasableItem.h"
#include "tests/game/GameFixture.h"

namespace {

using ArenaZoneTest = gametest::GameFixture;

TEST_F(ArenaZoneTest, BehindItsGateTheTowersDefeatAWaveAndEachFallPaysTwoCoins) {
  Open();
  Frames(1);
  EXPECT_FALSE(Find("Arena/Field")->activeSelf());
  auto* gate = Get<PurchasableItem>("Arena/Gate");
  EXPECT_EQ(gate->purchasableType, ResourceType::Type4);
  EXPECT_EQ(gate->Price->Value(), 6);
  gate->OnPurchased();  // as if paid with the six juice
  EXPECT_TRUE(Find("Arena/Field")->activeSelf());

  IntVariable* coins = Asset<ArcadeData>("ArcadeData")->CurrentResources[0];
  const int32_t before = coins->Value();
  // By creation number: a removed enemy's memory may be reused by a later one.
  std::set<uint64_t> spawned, fallen;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    Frames(1);
    for (Enemy* e : runtime->scene().FindObjectsOfType<Enemy>()) {
      spawned.insert(e->sequence());
      if (e->Enemy_Hp && e->Enemy_Hp->EnemyHP <= 0) fallen.insert(e->sequence());
    }
  }
  EXPECT_GE(spawned.size(), 7u);  // one every 5 s from 3 s
  EXPECT_GE(fallen.size(), 6u);
  EXPECT_EQ(coins->Value() - before, 2 * static_cast<int32_t>(fallen.size()));
  EXPECT_TRUE(Exists("Arena/Field/Castle"));  // none got through to pull it down
}

}  // namespace

namespace {

TEST_F(ArenaZoneTest, TheCatcherStrikesAtTheMomentOfItsSwing) {
  Open();
  Frames(1);
  Find("Arena/Field/ShootingTower")->SetActive(false);
  Get<PurchasableItem>("Arena/Gate")->OnPurchased();
  int lowest = 30;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    Frames(1);
    for (Enemy* e : runtime->scene().FindObjectsOfType<Enemy>())
      if (e->Enemy_Hp) lowest = std::min(lowest, e->Enemy_Hp->EnemyHP);
  }
  EXPECT_LE(lowest, 20);  // struck at least once by the claw alone
}

}  // namespace

namespace {

TEST_F(ArenaZoneTest, UndefendedTheCastleIsWornDownByTheBitesOfTheWave) {
  Open();
  Frames(1);
  Find("Arena/Field/ShootingTower")->SetActive(false);
  Find("Arena/Field/CatcherTower")->SetActive(false);
  Get<PurchasableItem>("Arena/Gate")->OnPurchased();
  TowerHP* castle = Get<TowerHP>("Arena/Field/Castle");
  const int32_t full = castle->CastleHp;

  // The first bite lands a while after the stop, at the clip's strike moment.
  std::vector<int32_t> seen{full};
  int stoppedAt = -1, firstHitAt = -1;
  int frame = 0;
  for (; frame < 60 * 40 && Exists("Arena/Field/Castle"); ++frame) {
    Frames(1);
    for (Enemy* e : runtime->scene().FindObjectsOfType<Enemy>())
      if (stoppedAt < 0 && e->EnemyTarget) stoppedAt = frame;
    if (!Exists("Arena/Field/Castle")) break;
    if (castle->CastleHp != seen.back()) {
      seen.push_back(castle->CastleHp);
      if (firstHitAt < 0) {
        firstHitAt = frame;
        bool biting = false;
        for (Enemy* e : runtime->scene().FindObjectsOfType<Enemy>())
          if (e->EnemyTarget)
            biting = biting || e->GetComponent<engine::Animator>()->currentState() == "Attack";
        EXPECT_TRUE(biting);
      }
    }
  }
  ASSERT_GE(stoppedAt, 0) << "no enemy reached the castle";
  ASSERT_GE(firstHitAt, 0) << "the castle was never struck";
  EXPECT_GE(firstHitAt - stoppedAt, 30);  // about 0.6 s into the clip at 60 fps
  EXPECT_LE(firstHitAt - stoppedAt, 60);
  EXPECT_EQ(seen, (std::vector<int32_t>{full, full - 10, full - 20}));
  EXPECT_FALSE(Exists("Arena/Field/Castle"));  // two bites pull it down

  // With the castle gone the biters stop biting and walk on.
  Frames(2);
  for (Enemy* e : runtime->scene().FindObjectsOfType<Enemy>()) {
    EXPECT_FALSE(e->GetComponent<engine::Animator>()->GetBool("Attack"));
    EXPECT_GT(e->Speed, 0.0f);
  }
}

}  // namespace
