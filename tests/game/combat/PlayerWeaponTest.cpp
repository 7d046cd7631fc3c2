/*
 * Drives the player's gun and its homing bullets through whole scenes: the pickup arms the gun, a
 * periodic search spawns bullets at enemies, and a bullet's hit removes an enemy and adds coins.
 * Results are read from object names in the scene, the coin counter and the log. Tests that are
 * not about the pickup set isUpgradedWeapon directly, and do so before the first frame so that the
 * first search already sees an armed gun.
 */
#include "game/combat/PlayerWeapon.h"

#include <gtest/gtest.h>

#include "game/combat/WeaponBullet.h"
#include "tests/game/combat/CombatScene.h"

namespace {

class WeaponTest : public playertest::CombatFixture {
 protected:
  // A weapon pickup touching the player.
  void PickUp() {
    pickup = Scene().CreateObject("WeaponPickup");
    pickup->SetTag("weapon");
    pickup->transform().SetPosition(kAt);
    pickup->AddComponent<engine::SphereCollider>()->isTrigger = true;
  }
  int Bullets() { return CountNamed("Bullet"); }
  engine::GameObject* pickup = nullptr;
};

TEST_F(WeaponTest, TheGunStaysIdleUntilThePickupThenFiresAtEveryEnemyAhead) {
  engine::LogCapture log;
  AddPlayer(true);
  AddEnemy({-2, 0, 6});
  AddEnemy({3, 0, 5});
  AddEnemy({0, 0, -5});  // behind: never shot at
  Frames(60);
  EXPECT_EQ(Bullets(), 0);
  EXPECT_FALSE(log.Contains("bullet spawn"));

  PickUp();
  Frames(2);
  EXPECT_TRUE(weapon->isUpgradedWeapon);
  EXPECT_TRUE(pickup == nullptr || CountNamed("WeaponPickup") == 0);
  EXPECT_FALSE(plain->activeSelf());
  EXPECT_TRUE(upgraded->activeSelf());

  // The next period fires one bullet at each of the two ahead.
  Frames(29);
  // In total 60 + 2 + 29 = 91 frames have run, which is 1 + 3 x 30, the first half-second search
  // after the pickup.
  EXPECT_EQ(Bullets(), 2);
  int spawned = 0;
  for (const std::string& line : log.lines()) spawned += line == "bullet spawn" ? 1 : 0;
  EXPECT_EQ(spawned, 2);
  // One search shoots at both enemies and leaves currentEnemy on the one handled last, here the
  // second one added.
  EXPECT_EQ(weapon->currentEnemy->transform().position(), kAt + engine::Vec3(3, 0, 5));
  for (engine::GameObject* o : Scene().objects()) {
    if (o->name() == "Bullet") {
      EXPECT_EQ(o->transform().rotation(), engine::kIdentity);
    }
  }
}

TEST_F(WeaponTest, ABulletHomesOnItsTargetRemovesItAndCreditsFourCoins) {
  AddPlayer(true);
  engine::GameObject* enemy = AddEnemy({0, 0, 8});
  weapon->isUpgradedWeapon = true;
  Frames(1);
  ASSERT_EQ(Bullets(), 1);
  // It chases the target as it walks away, half a unit above its feet.
  enemy->transform().SetPosition(kAt + engine::Vec3(4, 0, 8));
  Frames(40);
  EXPECT_EQ(CountNamed("Zombie"), 0);
  EXPECT_EQ(coins.Value(), 4);
  Frames(5);  // removed 0.05 s after the hit
  EXPECT_EQ(Bullets(), 0);
}

TEST_F(WeaponTest, ABulletBrushingAnotherEnemyRemovesItForTwoCoins) {
  AddPlayer(true);
  weapon->isUpgradedWeapon = true;
  // With an empty mask the gun's own search finds nobody, so the bullet made below is the sole
  // source of coins.
  weapon->_attackMask = engine::LayerMask::Nothing();  // fire by hand below
  Frames(1);
  engine::GameObject* target = AddEnemy({0, 0, 9});
  // The bullet flies from height 1 at z 0.5 towards height 0.5 at z 9. At z 4 it is about 0.8
  // high, 0.3 above this enemy's origin, so it touches it on the way.
  engine::GameObject* bystander = AddEnemy({0, 0.5f, 4});
  bystander->SetLayer(0);
  auto* shot =
      engine::Instantiate(weapon->bullet, kAt + engine::Vec3(0, 1, 0.5f), engine::kIdentity)
          ->GetComponent<WeaponBullet>();
  shot->target = &target->transform();
  Frames(20);
  EXPECT_EQ(CountNamed("Zombie"), 1);
  // Two coins instead of four tell a chance hit from a hit on the bullet's own target.
  EXPECT_EQ(coins.Value(), 2);
}

TEST_F(WeaponTest, ABulletWhoseTargetVanishesFliesToItsLastPlaceLeavingEffects) {
  AddPlayer(true);
  weapon->isUpgradedWeapon = true;
  engine::GameObject* enemy = AddEnemy({0, 0, 9});
  Frames(1);
  ASSERT_EQ(Bullets(), 1);
  WeaponBullet* shot = nullptr;
  for (engine::GameObject* o : Scene().objects())
    if (o->name() == "Bullet") shot = o->GetComponent<WeaponBullet>();
  shot->impactParticle = engine::TemplateRef{content->assets().FindTemplate("Explosion")};
  // At 6 units a second the bullet covers 0.1 a frame, so a target 9 units off is still far away
  // when it is destroyed 15 frames later.
  shot->Speed = 6.0f;
  Frames(5);
  // The position is copied before Destroy, since the enemy's transform must not be read
  // afterwards.
  const engine::Vec3 last = enemy->transform().position();
  Scene().Destroy(enemy);
  Frames(10);
  EXPECT_EQ(shot->lastBulletPosition, last);
  EXPECT_GE(CountNamed("Explosion(Clone)") + CountNamed("Explosion"), 8);
  EXPECT_EQ(coins.Value(), 0);
  Frames(90);  // arrived, then gone 0.05 s later
  EXPECT_EQ(Bullets(), 0);
}

}  // namespace
