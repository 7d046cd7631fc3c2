/*
 * Places targets at offsets from a player standing at kAt, steps the scene by exact frame counts
 * and checks which of them its periodic swing hits. Targets are added before AddPlayer, because
 * the first search already runs within the first stepped frame. Time is counted at 60 frames a
 * second, so the half-second period puts swings on frames 1, 31 and 61.
 */
#include "game/combat/PlayerAttack.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/combat/CombatScene.h"

namespace {

using AttackTest = playertest::CombatFixture;

TEST_F(AttackTest, ATreeAheadFallsOnTheThirdSwingOneSwingPerPeriod) {
  TreeHealth* tree = AddTree({0, 0, 1.5f});
  AddPlayer();
  Frames(1);  // the first search runs before the first frame
  EXPECT_FLOAT_EQ(tree->currentHealth, 2.0f);
  EXPECT_EQ(Attacks(), 1);
  Frames(29);  // 0.5 s after the first: not yet
  EXPECT_FLOAT_EQ(tree->currentHealth, 2.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(tree->currentHealth, 1.0f);
  EXPECT_EQ(wood.Value(), 0);
  Frames(30);
  EXPECT_LE(tree->currentHealth, 0.0f);
  EXPECT_EQ(wood.Value(), 3);
  EXPECT_FALSE(tree->_mesh->activeSelf()) << "the dead tree's model is hidden, out of reach";
  // Two more periods go by, so an unchanged count shows that the fallen tree pays its wood once.
  Frames(60);
  EXPECT_EQ(wood.Value(), 3);
}

TEST_F(AttackTest, OnlyWhatLiesAheadOfThePlayerIsStruck) {
  // Offset (1, 0, 1.2) has a cosine of 1.2 / 1.56 = 0.77 and is struck, while (1.5, 0, 0.7) gives
  // 0.7 / 1.66 = 0.42 and is not. The last case lies straight ahead and fails on distance alone.
  struct Case {
    engine::Vec3 offset;
    bool struck;
  };
  // The direction to the collider against the facing must be above 0.5 (60 degrees).
  const Case cases[] = {{{0, 0, 1.5f}, true},   {{1, 0, 1.2f}, true},   {{1.5f, 0, 0.7f}, false},
                        {{0, 0, -1.5f}, false}, {{-1.5f, 0, 0}, false}, {{0, 0, 3}, false}};
  std::vector<TreeHealth*> trees;
  for (const Case& c : cases) trees.push_back(AddTree(c.offset));
  AddPlayer();
  Frames(1);
  for (size_t i = 0; i < trees.size(); ++i)
    EXPECT_EQ(trees[i]->currentHealth < 3.0f, cases[i].struck)
        << cases[i].offset.x << " " << cases[i].offset.z;
}

TEST_F(AttackTest, TheSwingFollowsThePlayersFacing) {
  TreeHealth* tree = AddTree({1.5f, 0, 0});  // to the right
  AddPlayer();
  Frames(1);
  EXPECT_FLOAT_EQ(tree->currentHealth, 3.0f);
  player->transform().SetRotation(engine::Euler(0, 90, 0));
  Frames(30);
  EXPECT_FLOAT_EQ(tree->currentHealth, 2.0f);
}

TEST_F(AttackTest, TwoCollidersOfOneTreeTakeTwoHitsAndAPlainColliderOnlySwings) {
  TreeHealth* tree = AddTree({0, 0, 1.5f}, 2);
  engine::GameObject* rock = Scene().CreateObject("Rock");
  rock->SetLayer(playertest::kHarvestLayer);
  rock->transform().SetPosition(kAt + engine::Vec3(0.5f, 0, 1));
  rock->AddComponent<engine::SphereCollider>();
  AddPlayer();
  Frames(1);
  // The tree starts at 3 and loses one point per collider, 3 - 2 = 1. The rock is in front too but
  // has no health to lose.
  EXPECT_FLOAT_EQ(tree->currentHealth, 1.0f);
  EXPECT_EQ(Attacks(), 1);  // three triggers in one search, one set trigger
}

TEST_F(AttackTest, NothingInReachMeansNoSwingAndThePeriodIsFixedAtStart) {
  TreeHealth* far = AddTree({0, 0, 5});
  AddPlayer();
  Frames(1);
  EXPECT_EQ(Attacks(), 0);
  delay.Value(0.1f);  // read once before the first frame
  far->transform().SetPosition(kAt + engine::Vec3(0, 0, 1.5f));
  // A period of 0.1 s would have swung twice in these 12 frames. The hit comes after 18 more, 30
  // frames from the first search.
  Frames(12);
  EXPECT_FLOAT_EQ(far->currentHealth, 3.0f);
  Frames(18);
  EXPECT_FLOAT_EQ(far->currentHealth, 2.0f);
}

}  // namespace
