/*
 * Plays out the fight between towers, walking enemies and castles on a bare scene built in code. A
 * tower gains a target when an enemy enters its range volume, fires or strikes once per cycle, and
 * lets go when the enemy is tagged Dead or leaves; enemies in turn follow a path and attack a
 * castle that blocks it. Expected frames come from distance over speed at 60 frames a second.
 * Tests move enemies by setting their positions and call some strikes by hand, so that one rule is
 * seen at a time.
 */
#include "game/combat/Tower.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyBullet.h"
#include "game/combat/EnemyHp.h"
#include "game/combat/TowerBullet.h"
#include "game/combat/TowerHP.h"
#include "game/combat/TowerTrigger.h"
#include "game/combat/WaveSpawn.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

class TowerTest : public combattest::CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    towerBullet = Template("TowerBullet");
    Sphere(towerBullet.get(), 0.2f, true);
    towerBullet.get()->AddComponent<TowerBullet>()->Speed = 20.0f;
  }
  // An enemy standing (speed 0 unless walked) with its health on itself.
  engine::GameObject* MakeEnemy(engine::Vec3 at, float speed = 0.0f) {
    engine::GameObject* o = Make("Enemy", at);
    o->SetTag("enemyBug");
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    Sphere(o, 0.5f, false);
    o->AddComponent<EnemyHp>();
    auto* e = o->AddComponent<Enemy>();
    e->Enemybug = o;
    e->Speed = speed;
    return o;
  }
  // A tower with its own range volume (radius 5) unless a TowerTrigger is asked for.
  Tower* MakeTower(engine::Vec3 at, bool catcher, bool lockingVolume = false) {
    engine::GameObject* o = Make("Tower", at);
    engine::GameObject* head = Make("Head", at, &o->transform());
    auto* t = o->AddComponent<Tower>();
    t->Catcher = catcher;
    t->LookAtObj = &head->transform();
    // Bullets start from the head, which is placed at the tower's own position, so flight
    // distances can be measured from the tower.
    t->shootElement = &head->transform();
    t->bullet = towerBullet;
    t->shootDelay = 0.5f;
    if (catcher) o->AddComponent<engine::Animator>();
    // The range sphere decides who picks targets. On a child, TowerTrigger receives the contacts
    // and passes them to the tower through twr; on the tower itself, the tower receives them.
    if (lockingVolume) {
      engine::GameObject* range = Make("Range", at, &o->transform());
      Sphere(range, 5.0f, true);
      range->AddComponent<TowerTrigger>()->twr = t;
    } else {
      Sphere(o, 5.0f, true);
    }
    return t;
  }
  int Bullets() {
    int n = 0;
    // Bullets are recognised by their component, so the count does not depend on what a spawned
    // copy is called.
    for (engine::GameObject* o : scene().objects()) n += o->GetComponent<TowerBullet>() ? 1 : 0;
    return n;
  }

  engine::TemplateRef towerBullet;
};

TEST_F(TowerTest, OwnVolumeTakesTheLatestEnemyALockingVolumeKeepsTheFirst) {
  Tower* own = MakeTower({0, 0, 0}, false);
  // The towers stand 100 apart with a range of 5, so neither can pick up the other's enemies.
  Tower* locked = MakeTower({100, 0, 0}, false, true);
  engine::GameObject* a = MakeEnemy({0, 0, 20});
  engine::GameObject* b = MakeEnemy({0, 0, 25});
  engine::GameObject* c = MakeEnemy({100, 0, 20});
  engine::GameObject* d = MakeEnemy({100, 0, 25});
  // The enemies begin 20 or more away, outside both ranges, so that each later move is a fresh
  // entry in a known order.
  Frames(2);
  a->transform().SetPosition({0, 0, 2});
  c->transform().SetPosition({100, 0, 2});
  Frames(2);
  EXPECT_EQ(own->target.get(), &a->transform());
  EXPECT_EQ(locked->target.get(), &c->transform());
  // The first enemies are still inside when the second ones enter, which is the one situation
  // where the two kinds of tower differ.
  b->transform().SetPosition({1, 0, 1});
  d->transform().SetPosition({101, 0, 1});
  Frames(2);
  EXPECT_EQ(own->target.get(), &b->transform());
  EXPECT_EQ(locked->target.get(), &c->transform());

  // The locked one leaves: the lock is free and the one still inside is taken up.
  c->transform().SetPosition({100, 0, 40});
  Frames(3);
  EXPECT_EQ(locked->target.get(), &d->transform());
  // It is removed: the lock frees.
  auto* trigger = scene().FindObjectOfType<TowerTrigger>();
  scene().Destroy(d);
  Frames(2);
  // The other enemy was moved to z 40 earlier, so nobody is left in range to take the lock again.
  EXPECT_FALSE(trigger->lockE);
}

TEST_F(TowerTest, ThreeShotsFellAnEnemyWhichPaysTwoCoinsOnceAndStops) {
  Tower* tower = MakeTower({0, 0, 0}, false);
  engine::GameObject* enemy = MakeEnemy({0, 0, 3}, 0.0f);
  auto* hp = enemy->GetComponent<EnemyHp>();
  Frames(30);  // the first cycle ends at 0.5 s
  EXPECT_EQ(Bullets(), 0);
  Frames(1);
  EXPECT_EQ(Bullets(), 1);
  // The bullet needs 3 / 20 = 0.15 s, about 9 frames, so by frame 51 one shot has landed and
  // health is 30 - 10 = 20. The next shot leaves on frame 61.
  Frames(20);
  EXPECT_EQ(hp->EnemyHP, 20);
  // Shots left on frames 31, 61 and 91. By frame 111 the third has landed too, at about frame 100.
  Frames(60);
  EXPECT_EQ(hp->EnemyHP, 0);
  EXPECT_EQ(Coins(), 2);
  EXPECT_TRUE(enemy->CompareTag("Dead"));
  EXPECT_FLOAT_EQ(enemy->GetComponent<Enemy>()->Speed, 0.0f);
  EXPECT_EQ(tower->target.get(), nullptr);  // let go: no more shots at the fallen
  // This reaches frame 351, short of the removal due near 100 + 300 = 400. The 60 frames further
  // down pass it.
  Frames(60 * 4);
  EXPECT_EQ(Coins(), 2);  // once, not every frame until removal
  EXPECT_EQ(hp->EnemyHP, 0);
  EXPECT_TRUE(scene().Find("Enemy") != nullptr);
  Frames(60);
  EXPECT_EQ(scene().Find("Enemy"), nullptr);  // removed 5 s after falling
}

TEST_F(TowerTest, HealthIsNotClampedAndTheFallenStayDead) {
  engine::GameObject* enemy = MakeEnemy({50, 0, 0});
  auto* hp = enemy->GetComponent<EnemyHp>();
  // All four hits land before a frame runs: 30 - 4 x 10 = -10. The reward is still two coins, so
  // it does not grow with the extra hit.
  for (int k = 0; k < 4; ++k) hp->Dmg(10);
  Frames(1);
  EXPECT_EQ(hp->EnemyHP, -10);
  EXPECT_EQ(Coins(), 2);
}

TEST_F(TowerTest, ABulletKeepsHomingOutOfRangeAndFliesOnToAVanishedTarget) {
  MakeTower({0, 0, 0}, false);
  engine::GameObject* enemy = MakeEnemy({0, 0, 4});
  Frames(31);
  ASSERT_EQ(Bullets(), 1);
  TowerBullet* shot = scene().FindObjectOfType<TowerBullet>();
  enemy->transform().SetPosition({0, 0, 12});  // out of the tower's range
  Frames(3);
  // Three frames at 20 units a second cover at most 1 unit, so the bullet is under way but far
  // from the enemy at 12.
  EXPECT_GT(shot->transform().position().z, 0.5f);
  EXPECT_EQ(shot->lastBulletPosition, (engine::Vec3{0, 0, 12}));
  scene().Destroy(enemy);
  // Twelve units take 36 frames at this speed. With its target out of range the tower adds no new
  // bullets, so the count can drop to 0.
  Frames(60);
  EXPECT_EQ(Bullets(), 0);  // arrived at the last point and removed itself
}

TEST_F(TowerTest, ACatcherStrikesThroughItsClipAndStandsDownWithoutATarget) {
  Tower* catcher = MakeTower({0, 0, 0}, true);
  engine::Animator* anim = catcher->GetComponent<engine::Animator>();
  engine::GameObject* enemy = MakeEnemy({0, 0, 3});
  Frames(31);
  EXPECT_TRUE(anim->GetBool("Attack"));
  EXPECT_FALSE(anim->GetBool("T_pose"));
  EXPECT_EQ(Bullets(), 0);
  // The strike is called by hand where the attack clip would call it. It takes 10 health from the
  // target directly, without a bullet.
  catcher->GetDamage();
  EXPECT_EQ(enemy->GetComponent<EnemyHp>()->EnemyHP, 20);
  // Health is still 20 here, so it is the tag alone that makes the tower drop its target.
  enemy->SetTag("Dead");
  Frames(1);
  EXPECT_EQ(catcher->target.get(), nullptr);
  EXPECT_FALSE(anim->GetBool("Attack"));
  EXPECT_TRUE(anim->GetBool("T_pose"));
  catcher->GetDamage();  // no target: nothing
}

TEST_F(TowerTest, EnemiesWalkTheirPathStopAtACastleAndWalkOnWhenItFalls) {
  engine::GameObject* path = Make("Path");
  for (engine::Vec3 p : {engine::Vec3{0, 0, 10}, engine::Vec3{10, 0, 10}, engine::Vec3{20, 0, 10}})
    Make("Point", p, &path->transform());
  engine::GameObject* castle = Make("Castle", {10, 0, 10});
  castle->SetTag("Castle");
  Box(castle, {1, 2, 1}, false);
  castle->AddComponent<TowerHP>();

  engine::TemplateRef enemyTemplate = Template("Walker");
  {
    engine::GameObject* t = enemyTemplate.get();
    t->SetTag("enemyBug");
    t->AddComponent<engine::Rigidbody>()->isKinematic = true;
    Sphere(t, 0.5f, true);
    t->AddComponent<EnemyHp>();
    auto* e = t->AddComponent<Enemy>();
    e->Enemybug = t;
    e->Speed = 5.0f;
  }
  auto* spawn = Make("Cave", {0, 0, 0})->AddComponent<WaveSpawn>();
  spawn->EnemyPrefab = enemyTemplate;
  // The long interval keeps a second walker from appearing, so FindObjectOfType below can return
  // just the one.
  spawn->EnemyInterval = 100.0f;
  spawn->pathParent = &path->transform();
  spawn->startTime = 0.5f;
  Frames(1);
  // The way points are the children of pathParent, already gathered after one frame and before a
  // walker exists.
  ASSERT_EQ(spawn->WayPoints.size(), 3u);
  EXPECT_EQ(scene().FindObjectOfType<Enemy>(), nullptr);
  Frames(30);
  Enemy* walker = scene().FindObjectOfType<Enemy>();
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->waypoints.size(), 3u);
  // The walk is 10 units to the first point and just under 10 more to the castle, less than 4 s at
  // speed 5.
  Frames(60 * 4);
  EXPECT_FLOAT_EQ(walker->Speed, 0.0f);
  EXPECT_EQ(walker->EnemyTarget.get(), castle);
  const float stoppedX = walker->transform().position().x;
  EXPECT_LT(stoppedX, 10.0f);
  EXPECT_NEAR(walker->transform().position().z, 10.0f, 1e-3);
  // Two direct strikes fell the castle; the walker goes on to the last point.
  walker->GetDamage();
  walker->GetDamage();
  Frames(2);
  EXPECT_EQ(scene().Find("Castle"), nullptr);
  // Stopping set Speed to 0, so the walker must have kept its former speed to take it up again.
  EXPECT_FLOAT_EQ(walker->Speed, 5.0f);
  // About 11 units remain to the last point, a little over 2 s of walking.
  Frames(60 * 3);
  EXPECT_EQ(walker->transform().position(), (engine::Vec3{20, 0, 10}));
}

TEST_F(TowerTest, AnEnemyBulletAtAFallenCastleFliesOnAndRemovesItself) {
  engine::GameObject* castle = Make("Castle", {0, 0, 20});
  castle->SetTag("Castle");
  Box(castle, {1, 2, 1}, false);
  auto* hp = castle->AddComponent<TowerHP>();
  engine::TemplateRef shotTemplate = Template("EnemyShot");
  Sphere(shotTemplate.get(), 0.2f, true);
  shotTemplate.get()->AddComponent<EnemyBullet>()->Speed = 10.0f;
  engine::GameObject* shooter = MakeEnemy({0, 0, 0});
  auto* enemy = shooter->GetComponent<Enemy>();
  enemy->bullet = shotTemplate;
  // Both links to the castle are set by hand because this enemy stands 20 units away and does not
  // run into it.
  enemy->target = &castle->transform();
  enemy->EnemyTarget = castle;
  Frames(1);
  enemy->Shooting();
  // Twenty units at speed 10 take 2 s, so the bullet has arrived well before these 3 s are over.
  Frames(60 * 3);
  EXPECT_EQ(hp->CastleHp, 10);  // the bullet hit
  enemy->Shooting();
  // After half a second the second bullet has flown 5 of its 20 units, so the castle falls while
  // it is in the air.
  Frames(30);
  hp->Dmg_2(10);
  Frames(1);
  EXPECT_EQ(scene().Find("Castle"), nullptr);
  Frames(60 * 3);
  EXPECT_EQ(scene().FindObjectOfType<EnemyBullet>(), nullptr);
}

}  // namespace
