#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/combat/Zombie.h"
#include "game/combat/ZombiesManager.h"
#include "tests/game/GameFixture.h"

namespace {

using WallZoneTest = gametest::GameFixture;

TEST_F(WallZoneTest, AfterFiftyFiveSecondsSixZombiesAndTheOnesAtTheWallAttack) {
  Open();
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
  Frames(60 * 60 * 2 + 30);
  // Spawned at 0 s has gone; the ones from 10 s on are still there.
  auto* manager = Get<ZombiesManager>("Wall/Spawner");
  EXPECT_EQ(manager->Zombies.front().get(), nullptr);
  EXPECT_NE(manager->Zombies[1].get(), nullptr);
  EXPECT_EQ(runtime->scene().FindObjectsOfType<Zombie>().size(), 12u);
}

}  // namespace
