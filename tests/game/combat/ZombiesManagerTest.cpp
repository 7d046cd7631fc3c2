/*
 * Covers the spawner and the zombies it releases, first the spawner's timing and its circle of
 * markers, then one zombie's walk. The spawner tests build a manager whose markers serve as spawn
 * points; the zombie tests skip it and call Initialize with a target themselves. Walking closes a
 * fixed share of the remaining distance per frame, so expected positions follow from speed / 60,
 * and waits are counted in frames.
 */
#include "game/combat/ZombiesManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "game/combat/Zombie.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

class ZombiesManagerTest : public combattest::CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    // The car is the target the manager passes on to the zombies it spawns.
    car = Make("Car", {0, 0, -20});
    parent = Make("Zombies");
    zombie = Template("Zombie");
    zombie.get()->AddComponent<Zombie>()->speed = 0.5f;
    marker = Template("Marker");
  }
  ZombiesManager* MakeManager(int points) {
    engine::GameObject* o = Make("Manager", {0, 0, 0});
    auto* m = o->AddComponent<ZombiesManager>();
    m->car = car;
    m->zombiesParent = parent;
    m->zombiePrefab = zombie;
    m->prefab = marker;
    m->radius = 10.0f;
    for (int k = 0; k < points; ++k) m->Positions.emplace_back(Make("P", {10.0f * k, 0, 30}));
    return m;
  }

  engine::GameObject* car = nullptr;
  engine::GameObject* parent = nullptr;
  engine::TemplateRef zombie, marker;
};

TEST_F(ZombiesManagerTest, SpawnsOneBeforeTheFirstFrameThenOneEveryTenSeconds) {
  ZombiesManager* m = MakeManager(3);
  Frames(1);
  ASSERT_EQ(m->Zombies.size(), 1u);
  Zombie* first = m->Zombies[0]->GetComponent<Zombie>();
  EXPECT_EQ(first->target.get(), car);
  EXPECT_EQ(m->Zombies[0]->transform().parent(), &parent->transform());
  // This stops at frame 599, just short of the second spawn.
  Frames(598);
  EXPECT_EQ(m->Zombies.size(), 1u);
  Frames(2);  // the wait counts from the first frame: 600 frames is 10 s
  EXPECT_EQ(m->Zombies.size(), 2u);
  Frames(600);
  EXPECT_EQ(m->Zombies.size(), 3u);
}

TEST_F(ZombiesManagerTest, NoSpawnPointsEndsTheChainWithoutAZombie) {
  ZombiesManager* m = MakeManager(0);
  // More than two intervals of 600 frames pass, so a spawn that was merely late would show up.
  Frames(1300);
  EXPECT_TRUE(m->Zombies.empty());
}

TEST_F(ZombiesManagerTest, CircleStepsAreWholeDegreesAroundTheManager) {
  struct Case {
    int points;
    int step;
  };
  // The step is 360 / points in whole numbers: 360 / 7 = 51.4 becomes 51, which leaves a wider gap
  // of 360 - 6 x 51 = 54 degrees at the end. Zero and negative counts must give an empty list and
  // not divide by zero.
  for (Case c : {Case{10, 36}, Case{7, 51}, Case{0, 0}, Case{-3, 0}}) {
    ZombiesManager* m = MakeManager(0);
    m->transform().SetPosition({5, 2, -1});
    m->numObjects = c.points;
    m->SpawnCircle();
    ASSERT_EQ(m->Positions.size(), static_cast<size_t>(std::max(c.points, 0))) << c.points;
    for (int i = 0; i < c.points; ++i) {
      const engine::Vec3 p = m->Positions[static_cast<size_t>(i)]->transform().position();
      const double r = i * c.step * 3.14159265358979 / 180.0;
      // Sine goes with x and cosine with z, so angle 0 points along +z. The first marker around
      // (5, 2, -1) is at (5, 2, 9).
      EXPECT_NEAR(p.x, 5 + std::sin(r) * 10, 1e-4);
      EXPECT_FLOAT_EQ(p.y, 2.0f);
      EXPECT_NEAR(p.z, -1 + std::cos(r) * 10, 1e-4);
    }
  }
  const engine::Vec3 east = ZombiesManager::RandomCircle({0, 0, 0}, 2.0f, 90);
  EXPECT_NEAR(east.x, 2.0f, 1e-6);
  EXPECT_NEAR(east.z, 0.0f, 1e-6);
}

TEST_F(ZombiesManagerTest, ClearingEmptiesTheListButKeepsTheMarkers) {
  ZombiesManager* m = MakeManager(5);
  // Counted after the five markers exist, so an equal count later means that clearing drops the
  // references and leaves the objects in the scene.
  const size_t objects = scene().objectCount();
  m->ClearCircle();
  EXPECT_TRUE(m->Positions.empty());
  EXPECT_EQ(scene().objectCount(), objects);
}

class ZombieTest : public combattest::CombatFixture {
 protected:
  Zombie* MakeZombie(engine::Vec3 at, engine::GameObject* target, float speed) {
    engine::GameObject* o = Make("Zombie", at);
    // Each call replaces this member, so it belongs to the zombie made last. Check an animator
    // before making another zombie.
    animator = o->AddComponent<engine::Animator>();
    Sphere(o, 0.5f, true);
    auto* z = o->AddComponent<Zombie>();
    z->speed = speed;
    z->animator = animator;
    // Called last, when the zombie already has its animator and speed.
    z->Initialize(target);
    return z;
  }
  engine::Animator* animator = nullptr;
};

TEST_F(ZombieTest, ClosesItsShareOfTheDistanceOnTheGroundPlane) {
  engine::GameObject* car = Make("Car", {0, 5, 10});
  Zombie* z = MakeZombie({0, 1, 0}, car, 6.0f);  // 6 / 60 = 0.1 of the way each frame
  // The first frame covers 10 x 0.1 = 1. The next covers 9 x 0.1 = 0.9 and ends at 1.9. Height
  // stays at 1 although the car is at 5.
  Frames(1);
  EXPECT_NEAR(z->transform().position().z, 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(z->transform().position().y, 1.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Run"), 1.0f);
  Frames(1);
  EXPECT_NEAR(z->transform().position().z, 1.9f, 1e-4);

  // One on top of its target stays there; one without a target stands.
  Zombie* on = MakeZombie({0, 5, 10}, car, 6.0f);
  Zombie* lost = MakeZombie({3, 0, 3}, nullptr, 6.0f);
  Frames(10);
  // At zero distance there is no direction to walk in, and the position must still come out
  // exactly unchanged.
  EXPECT_EQ(on->transform().position(), (engine::Vec3{0, 5, 10}));
  EXPECT_EQ(lost->transform().position(), (engine::Vec3{3, 0, 3}));
}

TEST_F(ZombieTest, StopsForGoodAtAWallButWalksThroughOtherThings) {
  engine::GameObject* car = Make("Car", {0, 0, 40});
  engine::GameObject* fence = Make("Fence", {0, 0, 5});
  Box(fence, {20, 2, 0.5f}, false);
  engine::GameObject* wall = Make("Wall", {0, 0, 15});
  wall->SetTag("Wall");
  Box(wall, {20, 2, 0.5f}, false);
  // Each frame closes 0.6 / 60 = 0.01 of the way to the car. The zombie would reach z 15 after
  // about 47 frames, so 240 leave ample time to meet the wall.
  Zombie* z = MakeZombie({0, 0, 0}, car, 0.6f);
  Frames(60 * 4);
  EXPECT_FALSE(z->isMove);
  const float stoppedAt = z->transform().position().z;
  EXPECT_GT(stoppedAt, 13.5f);  // past the fence
  EXPECT_LT(stoppedAt, 15.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Attack"), 1.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Run"), 0.0f);
  // Two more seconds show that the stop lasts and is not a pause such as Wait gives.
  Frames(120);
  EXPECT_EQ(z->transform().position().z, stoppedAt);
}

TEST_F(ZombieTest, WaitStandsTwoSecondsThenWalksAgain) {
  engine::GameObject* car = Make("Car", {0, 0, 40});
  Zombie* z = MakeZombie({0, 0, 0}, car, 0.1f);
  Frames(1);
  z->Wait();
  EXPECT_FLOAT_EQ(animator->GetFloat("Idle"), 1.0f);
  const engine::Vec3 at = z->transform().position();
  // Two seconds are 120 frames, so one is still missing here. Walking would move the zombie about
  // 40 x 0.1 / 60 = 0.07 a frame, enough for the exact comparison to notice.
  Frames(119);
  EXPECT_FALSE(z->isMove);
  EXPECT_EQ(z->transform().position(), at);
  Frames(1);
  EXPECT_TRUE(z->isMove);
  EXPECT_FLOAT_EQ(animator->GetFloat("Run"), 1.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Idle"), 0.0f);
}

}  // namespace
