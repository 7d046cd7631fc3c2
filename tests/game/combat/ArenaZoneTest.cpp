#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/camera/Screenshake.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyBullet.h"
#include "game/combat/EnemyHp.h"
#include "game/combat/TowerHP.h"
#include "game/core/IntVariable.h"
#include "game/resources/ArcadeData.h"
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
  EXPECT_GT(gate->Price->Value(), 0);
  gate->OnPurchased();  // as if paid with the juice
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

namespace {

// The cave's second kind: a spitter that stops at range of the shooting tower
// and spits at its body, which mends what it lost.
TEST_F(ArenaZoneTest, ASpitterStopsAtRangeAndItsSpitStrikesTheTowerWhichMendsBack) {
  Open();
  Frames(1);
  Get<PurchasableItem>("Arena/Gate")->OnPurchased();
  engine::GameObject* body = Find("Arena/Field/ShootingTower/Body");
  TowerHP* hp = body->GetComponent<TowerHP>();
  const int32_t full = hp->CastleHp;

  Enemy* spitter = nullptr;
  engine::Vec3 stoppedAt{0.0f};
  bool spitInFlight = false;
  int struckAt = -1;
  for (int frame = 0; frame < 60 * 30 && struckAt < 0; ++frame) {
    const int32_t before = hp->CastleHp;
    spitInFlight = !runtime->scene().FindObjectsOfType<EnemyBullet>().empty();
    Frames(1);
    for (Enemy* e : runtime->scene().FindObjectsOfType<Enemy>()) {
      if (spitter || e->EnemyTarget.get() != body) continue;
      EXPECT_EQ(e->gameObject().name(), "Spitter") << "only the spitter reaches the tower";
      spitter = e;
      stoppedAt = e->transform().position();
    }
    if (hp->CastleHp != before) {
      EXPECT_EQ(before - hp->CastleHp, 10);
      EXPECT_TRUE(spitInFlight) << "struck with no spit on its way";
      struckAt = frame;
    }
  }
  ASSERT_NE(spitter, nullptr) << "no spitter stopped for the tower";
  ASSERT_GE(struckAt, 0) << "the tower was never struck";
  // It stood off to spit, out of the reach of a bite.
  const engine::Vec3 d = stoppedAt - body->transform().position();
  EXPECT_GT(std::hypot(d.x, d.z), 2.5f);

  // Mended to what it had, and no further.
  int32_t highest = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    Frames(1);
    highest = std::max(highest, hp->CastleHp);
  }
  EXPECT_EQ(highest, full);
}

TEST_F(ArenaZoneTest, ATowerWhoseBodyFallsGoesWithItAndTheSpitterWalksOn) {
  Open();
  Frames(1);
  Get<PurchasableItem>("Arena/Gate")->OnPurchased();
  Find("Arena/Field/CatcherTower")->SetActive(false);
  TowerHP* hp = Get<TowerHP>("Arena/Field/ShootingTower/Body");
  hp->CastleHp = 10;  // one spit
  hp->RepairPerSecond = 0.0f;

  for (int frame = 0; frame < 60 * 30 && Exists("Arena/Field/ShootingTower"); ++frame) Frames(1);
  ASSERT_FALSE(Exists("Arena/Field/ShootingTower")) << "the tower outlived its body";
  Frames(2);
  int walking = 0;
  for (Enemy* e : runtime->scene().FindObjectsOfType<Enemy>()) {
    if (e->gameObject().name() != "Spitter") continue;
    EXPECT_FALSE(e->GetComponent<engine::Animator>()->GetBool("Attack"));
    walking += e->Speed > 0.0f ? 1 : 0;
  }
  EXPECT_GE(walking, 1);
}

// Runs `call` once, in its first Update: a purchase made mid-frame, as a
// player's payment lands, so the reveal's scale punch has begun before the
// revealed objects start.
class CallInUpdate : public engine::Component {
 public:
  std::function<void()> call;
  void Update() override {
    if (call) std::exchange(call, nullptr)();
  }
};

TEST_F(ArenaZoneTest, AStrikeOnTheCastleShakesItsBuildWhichSettlesBackWhereItStood) {
  Open();
  Frames(1);
  auto* buy = runtime->scene().CreateObject("Buyer")->AddComponent<CallInUpdate>();
  buy->call = [this] { Get<PurchasableItem>("Arena/Gate")->OnPurchased(); };
  Frames(60 * 2);  // the field's punch is over
  engine::Transform& castle = Find("Arena/Field/Castle")->transform();
  engine::Transform& keep = Find("Arena/Field/Castle/Build/Keep")->transform();
  const engine::Vec3 home = castle.position() + engine::Vec3(0, 1.2f, 0);
  EXPECT_LT(glm::distance(keep.position(), home), 1e-4f) << "the build stands off its footprint";
  Screenshake::ShakeAmount = 0.0f;

  Get<TowerHP>("Arena/Field/Castle")->Dmg_2(10);  // a bite, as the clip lands it
  float widest = 0.0f;
  for (int frame = 0; frame < 10; ++frame) {
    Frames(1);
    widest = std::max(widest, glm::distance(keep.position(), home));
  }
  EXPECT_GT(widest, 0.1f);
  Frames(60 * 5);
  EXPECT_LT(glm::distance(keep.position(), home), 1e-3f);
  Screenshake::ShakeAmount = 0.0f;
}

}  // namespace
