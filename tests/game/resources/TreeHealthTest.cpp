/*
 * Checks the life cycle of a choppable tree, from hits through death and yield to regrowth, and
 * then some pieces used around it: the random vehicle model, the hit shake, the single pickup and
 * the replanting tool. MakeTree links the tree's events by listeners, so a killing GetDamage()
 * starts a timer whose end respawns the tree and scales its model up. The numbers come from
 * variable objects held by the fixture and shared by its trees. Timed steps are reached by
 * advancing frames, not by calling the later stages directly.
 */
#include "game/resources/TreeHealth.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "game/core/BoolVariable.h"
#include "game/core/Vector3Variable.h"
#include "game/resources/CollectableItem.h"
#include "game/resources/OnRegenerate.h"
#include "game/resources/OnResourceHit.h"
#include "game/resources/TreesManager.h"
#include "tests/game/resources/ResourceFixture.h"

namespace {

class TreeHealthTest : public restest::ResourceFixture {
 protected:
  void SetUp() override {
    // The tree tests work out their expectations from these values: three points of health, a
    // yield of three, ten seconds to regrow and half a second to grow in.
    ResourceFixture::SetUp();
    health.Value(3.0f);
    yield.Value(3);
    regrow.Value(10.0f);
    growTime.Value(0.5f);
  }

  // A tree wired as designed: death schedules the regrowth, which respawns it
  // and scales its model back up.
  TreeHealth* MakeTree() {
    engine::GameObject* root = scene().CreateObject("Tree");
    engine::GameObject* model = scene().CreateObject("Model", &root->transform());
    // A scale other than 1 lets the regrowth test tell the model's own size from a default one.
    model->transform().SetLocalScale(engine::Vec3{2.0f});
    auto* tree = root->AddComponent<TreeHealth>();
    tree->collectableType = ResourceType::Type1;
    tree->maxHealth = &health;
    tree->resourceAmount = &yield;
    tree->regenerateTime = &regrow;
    tree->_mesh = model;
    auto* grow = model->AddComponent<OnRegenerate>();
    grow->tweenTime = &growTime;
    tree->OnDeath.AddListener([tree] { tree->StartRegeneration(); });
    tree->RegenerateSuccessful.AddListener([tree] { tree->Respawn(); });
    tree->RegenerateSuccessful.AddListener([grow] { grow->Tween(); });
    return tree;
  }

  FloatVariable health, regrow, growTime;
  IntVariable yield;
};

TEST_F(TreeHealthTest, DiesOnTheHitThatEmptiesItsHealthAndCreditsTheWholeYield) {
  // hitsToKill is the smallest number of hits whose sum reaches the health of 3: three of 1.0 and
  // two of 1.5 land exactly on zero, while a single 5.0 overshoots it.
  struct Case {
    float hit;
    int hitsToKill;
  };
  for (const Case c : {Case{1.0f, 3}, Case{5.0f, 1}, Case{1.5f, 2}}) {
    // The counter outlives each tree, so without this reset the second case would read 6 instead
    // of 3.
    counters[1].Value(0);
    TreeHealth* tree = MakeTree();
    Frames(1);
    int damaged = 0, deaths = 0;
    tree->OnDamage.AddListener([&] { ++damaged; });
    tree->OnDeath.AddListener([&] { ++deaths; });
    // Stops one hit short of the kill; in the 5.0 case the loop doesn't run at all.
    for (int i = 1; i < c.hitsToKill; ++i) tree->GetDamage(c.hit);
    EXPECT_EQ(deaths, 0) << c.hit;
    EXPECT_TRUE(tree->_mesh->activeSelf());
    tree->GetDamage(c.hit);
    EXPECT_EQ(damaged, c.hitsToKill) << c.hit;
    EXPECT_EQ(deaths, 1) << c.hit;
    // The yield is credited whole at death, so the overshooting hit and the three small ones both
    // give 3.
    EXPECT_EQ(Count(ResourceType::Type1), 3) << c.hit;
    EXPECT_EQ(Carried(ResourceType::Type1), 0u) << "the yield goes to the counter, not the back";
    EXPECT_FALSE(tree->_mesh->activeSelf());
  }
}

TEST_F(TreeHealthTest, GrowsBackAtFullHealthTenSecondsAfterDeath) {
  TreeHealth* tree = MakeTree();
  Frames(1);
  int regrown = 0;
  double at = 0.0;
  tree->RegenerateSuccessful.AddListener([&] {
    ++regrown;
    at = Now();
  });
  tree->GetDamage(5.0f);
  const double died = Now();
  // 9.95 s and then 0.1 s more bracket the ten seconds, so a regrowth that is clearly early or
  // late fails one of the two checks.
  Seconds(9.95);
  EXPECT_EQ(regrown, 0);
  EXPECT_FALSE(tree->_mesh->activeSelf());
  Seconds(0.1);
  EXPECT_EQ(regrown, 1);
  EXPECT_NEAR(at - died, 10.0, 1.0 / 60);
  EXPECT_FLOAT_EQ(tree->currentHealth, 3.0f);
  EXPECT_TRUE(tree->_mesh->activeSelf());
  // It grows in from nothing to its own scale.
  EXPECT_LT(tree->_mesh->transform().localScale().x, 2.0f);
  // 0.6 s outlasts the 0.5 s tween, so the scale must by now have settled on exactly 2.
  Seconds(0.6);
  EXPECT_EQ(tree->_mesh->transform().localScale(), engine::Vec3{2.0f});
}

TEST_F(TreeHealthTest, VehicleShowsOneOfItsModelsChosenAtRandom) {
  std::set<std::string> seen;
  for (int seed = 1; seed <= 12; ++seed) {
    engine::RunSettings seeded = run.settings();
    seeded.seed = static_cast<uint64_t>(seed);
    // The inner context puts this seed in force until the loop body ends, so it has to be alive
    // when the frame below picks the model. Fixed seeds give the same twelve picks on every run.
    const engine::RunContext inner(seeded);
    engine::GameObject* root = scene().CreateObject("Wreck");
    // Away from the origin, so a model that isn't placed at its root fails the position check.
    root->transform().SetPosition({3.0f, 0.0f, 1.0f});
    auto* wreck = root->AddComponent<TreeHealth>();
    wreck->isVehicle = true;
    wreck->maxHealth = &health;
    for (const char* name : {"CarA", "CarB", "CarC"})
      wreck->VehiclePrefabs.push_back(engine::TemplateRef{MakeTemplate(name)});
    Frames(1);
    ASSERT_TRUE(wreck->_mesh);
    EXPECT_EQ(wreck->_mesh->transform().parent(), &root->transform());
    EXPECT_EQ(wreck->_mesh->transform().position(), root->transform().position());
    EXPECT_EQ(root->transform().childCount(), 1);
    seen.insert(wreck->_mesh->name());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"CarA", "CarB", "CarC"}));
}

TEST_F(TreeHealthTest, HitShakeEndsOnTheRotationBeforeTheHit) {
  engine::GameObject* model = scene().CreateObject("Model");
  // Starting at 30 degrees shows that the shake returns to the earlier rotation and not to zero.
  model->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
  const engine::Quat before = model->transform().rotation();
  auto* fx = model->AddComponent<OnResourceHit>();
  FloatVariable duration, randomness;
  Vector3Variable strength;
  IntVariable vibrato;
  BoolVariable fade;
  duration.Value(0.3f);
  strength.Value({0.0f, 0.0f, 25.0f});
  vibrato.Value(10);
  randomness.Value(90.0f);
  fade.Value(false);  // stops off-angle
  fx->duration = &duration;
  fx->strength = &strength;
  fx->vibration = &vibrato;
  fx->randomness = &randomness;
  fx->fadeOut = &fade;
  fx->StartFX();
  Seconds(0.15);
  EXPECT_GT(engine::Angle(model->transform().rotation(), before), 1.0f);
  // This makes 0.45 s in all, past the 0.3 s shake; the check before it fell halfway through,
  // while the model was still turned.
  Seconds(0.3);
  EXPECT_LT(engine::Angle(model->transform().rotation(), before), 0.01f);
}

TEST_F(TreeHealthTest, PickupGivesOneItemOnceAndOnlyToItsTag) {
  engine::GameObject* crate = scene().CreateObject("Crate");
  crate->transform().SetPosition({0.0f, 0.0f, 3.0f});
  crate->AddComponent<engine::BoxCollider>()->isTrigger = true;
  engine::GameObject* model = scene().CreateObject("Model", &crate->transform());
  auto* pickup = crate->AddComponent<CollectableItem>();
  pickup->Mesh = model;
  pickup->targetTag = "Player";
  pickup->collectableType = ResourceType::Type3;

  engine::GameObject* stranger = scene().CreateObject("Stranger");
  // Without gravity the stranger stays at the crate instead of falling away, so its missing tag is
  // what has to keep the pickup from firing.
  stranger->AddComponent<engine::Rigidbody>()->useGravity = false;
  stranger->AddComponent<engine::SphereCollider>()->radius = 0.5f;
  stranger->transform().SetPosition({0.0f, 0.0f, 3.0f});
  Frames(3);
  EXPECT_FALSE(pickup->isCollected);
  EXPECT_TRUE(model->activeSelf());

  // The second pass crosses the crate again once it is spent; a repeated pickup would make both
  // counts below 2.
  for (int pass = 0; pass < 2; ++pass) {
    player->transform().SetPosition({0.0f, 0.0f, 3.0f});
    Frames(3);
    player->transform().SetPosition({0.0f, 0.0f, -3.0f});
    Frames(3);
  }
  EXPECT_TRUE(pickup->isCollected);
  EXPECT_FALSE(model->activeSelf());
  EXPECT_EQ(Count(ResourceType::Type3), 1);
  EXPECT_EQ(Carried(ResourceType::Type3), 1u);
}

TEST_F(TreeHealthTest, TreesManagerPlantsTheNewTemplateWhereTheOldTreesStood) {
  engine::GameObject* holder = scene().CreateObject("Trees");
  auto* tool = holder->AddComponent<TreesManager>();
  for (float x : {1.0f, 4.0f, -2.0f}) {
    engine::GameObject* old = scene().CreateObject("OldTree", &holder->transform());
    old->transform().SetPosition({x, 0.0f, 7.0f});
    tool->OldTrees.emplace_back(old);
  }
  engine::GameObject* forest = scene().CreateObject("Forest");
  // The new parent stands at z 5 and the old trees at z 7, so world positions wrongly applied as
  // local ones would put the new trees at z 12.
  forest->transform().SetPosition({0.0f, 0.0f, 5.0f});
  tool->treeParent = &forest->transform();
  tool->treePrefab.root = MakeTemplate("PalmTree");
  // GetPositions() has to come first: it fills OldTreesPositions, and SetPositions() then plants
  // one tree for each entry, in the same order.
  tool->GetPositions();
  tool->SetPositions();
  ASSERT_EQ(tool->NewTrees.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(tool->NewTrees[i]->transform().parent(), &forest->transform());
    EXPECT_EQ(tool->NewTrees[i]->transform().position(), tool->OldTreesPositions[i]);
  }
  EXPECT_EQ(holder->transform().childCount(), 3) << "the old trees stay";
}

}  // namespace
