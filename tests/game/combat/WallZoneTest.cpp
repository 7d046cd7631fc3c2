#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/combat/PlayerWeapon.h"
#include "game/combat/Zombie.h"
#include "game/combat/ZombiesManager.h"
#include "game/core/IntVariable.h"
#include "game/goals/NextGoal.h"
#include "game/resources/ArcadeData.h"
#include "game/resources/PurchasableItem.h"
#include "tests/game/GameFixture.h"

namespace {

using WallZoneTest = gametest::GameFixture;

TEST_F(WallZoneTest, AfterFiftyFiveSecondsSixZombiesAndTheOnesAtTheWallAttack) {
  Open();
  Get<PurchasableItem>("Wall/Bridge")->OnPurchased();  // the zone opens on purchase
  Frames(55 * 60);
  auto* manager = Get<ZombiesManager>("Wall/Spawner");
  EXPECT_EQ(manager->Zombies.size(), 6u);
  const float wallX = Find("Wall/Barrier")->transform().position().x;
  int attacking = 0;
  for (const auto& ref : manager->Zombies) {
    ASSERT_NE(ref.get(), nullptr);
    auto* z = ref->GetComponent<Zombie>();
    EXPECT_EQ(z->gameObject().transform().parent(), &Find("Wall/Zombies")->transform());
    const float x = z->transform().position().x;
    EXPECT_LT(x, wallX);  // none passes the wall
    if (!z->isMove) {
      ++attacking;
      EXPECT_GT(x, wallX - 1.0f);
      EXPECT_FLOAT_EQ(z->animator->GetFloat("Attack"), 1.0f);
      EXPECT_FLOAT_EQ(z->animator->GetFloat("Run"), 0.0f);
    }
  }
  EXPECT_GE(attacking, 5);
}

TEST_F(WallZoneTest, ZombiesAreRemovedTwoMinutesAfterTheyAppear) {
  Open();
  Get<PurchasableItem>("Wall/Bridge")->OnPurchased();  // the zone opens on purchase
  Frames(60 * 60 * 2 + 30);
  // Spawned at 0 s has gone; the ones from 10 s on are still there.
  auto* manager = Get<ZombiesManager>("Wall/Spawner");
  EXPECT_EQ(manager->Zombies.front().get(), nullptr);
  EXPECT_NE(manager->Zombies[1].get(), nullptr);
  EXPECT_EQ(runtime->scene().FindObjectsOfType<Zombie>().size(), 12u);
}

}  // namespace

namespace {

// Once the player has the gun, zombies at the wall are worth a trip: the next
// goal leads there, and standing behind the wall shoots them down for coins.
TEST_F(WallZoneTest, ArmedThePlayerIsSentToTheWallAndShootsTheZombiesAttackingIt) {
  Open();
  Get<PurchasableItem>("Wall/Bridge")->OnPurchased();  // the zone opens on purchase
  Frames(45 * 60);
  engine::GameObject* wall = Find("Wall/Barrier");
  engine::GameObject* player = Find("Player");
  const auto standing = [&] {
    int n = 0;
    for (const Zombie* z : runtime->scene().FindObjectsOfType<Zombie>()) n += z->isMove ? 0 : 1;
    return n;
  };
  ASSERT_GE(standing(), 3);
  // Behind the wall, facing the marsh.
  player->transform().SetPosition(wall->transform().position() + engine::Vec3(4.5f, -1.0f, 0));
  player->transform().SetRotation(engine::Euler(0, 270, 0));
  Frames(1);
  const auto goal = [&] {
    const auto g = FindNextGoal(runtime->scene());
    return g ? g->station : nullptr;
  };
  EXPECT_NE(goal(), wall) << "sent to the wall without the gun";
  Frames(60 * 3);
  EXPECT_GE(standing(), 3) << "zombies shot without the gun";

  Get<PlayerWeapon>("Player")->isUpgradedWeapon = true;
  EXPECT_EQ(goal(), wall);
  IntVariable* coins = Asset<ArcadeData>("ArcadeData")->CurrentResources[0];
  const int32_t before = coins->Value();
  Frames(60 * 4);
  EXPECT_LT(standing(), 3);
  EXPECT_GT(coins->Value(), before);
  EXPECT_NE(goal(), wall) << "still sent to a wall with too few zombies at it";
}

}  // namespace
