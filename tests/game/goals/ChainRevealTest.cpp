// The unlock chain on the island: a pad is out of sight and out of reach until
// the unlock before it is bought, then comes up with its slab and price; a
// restart shows what the save has revealed.

#include "game/goals/ChainReveal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneWriteContext.h"
#include "game/core/IntVariable.h"
#include "game/goals/GoalSource.h"
#include "game/resources/PriceTag.h"
#include "game/resources/PurchasableItem.h"
#include "tests/game/GameFixture.h"

namespace {

class ChainRevealTest : public gametest::GameFixture {
 protected:
  PurchasableItem* Item(const char* path) { return Get<PurchasableItem>(path); }
  PriceTag* Tag(const char* path) { return Find(path)->GetComponentInChildren<PriceTag>(true); }
  bool Shown(const char* path) {
    const ChainReveal* reveal = Get<ChainReveal>(path);
    bool objects = true;
    const bool bought = Item(path)->isPurchased;
    for (const auto& o : reveal->objects) {
      const bool gone =
          bought && std::find(reveal->goneWhenBought.begin(), reveal->goneWhenBought.end(), o) !=
                        reveal->goneWhenBought.end();
      if (!gone) objects = objects && o->activeSelf();
    }
    const bool touchable = Get<engine::Collider>(path)->isActiveAndEnabled();
    EXPECT_EQ(objects, touchable) << path << " is half shown";
    EXPECT_EQ(objects, reveal->revealed) << path;
    return objects;
  }
  void StandOn(const char* path) {
    Find("Player")->transform().SetPosition(Find(path)->transform().position());
  }
};

TEST_F(ChainRevealTest, AFreshIslandShowsOnlyThePadsWhoseUnlockBeforeIsBought) {
  Open();
  Frames(2);
  int pads = 0;
  std::string shown;
  for (PurchasableItem* item : runtime->scene().FindObjectsOfType<PurchasableItem>()) {
    const std::string path = engine::SceneWriteContext::PathOf(item->gameObject());
    const GoalSource* source = item->GetComponent<GoalSource>();
    ASSERT_TRUE(source) << path;
    ++pads;
    const PurchasableItem* before = source->after.get();
    if (before) {
      ASSERT_TRUE(item->GetComponent<ChainReveal>()) << path << " is never hidden";
    }
    const bool tag = Tag(path.c_str())->lockedSlab->activeInHierarchy();
    EXPECT_EQ(tag, item->GetComponent<engine::Collider>()->isActiveAndEnabled()) << path;
    if (tag) shown += path + " ";
  }
  EXPECT_GE(pads, 20);
  EXPECT_EQ(shown, "Farm/Patch ") << "the first unlock only";
}

TEST_F(ChainRevealTest, AHiddenPadTakesNothingThenComesUpWhenTheOneBeforeIsBought) {
  Open();
  Frames(2);
  auto* coins = Asset<IntVariable>("Res_Coins");
  coins->Value(100);
  PurchasableItem* stand = Item("Stand/Pad");
  // Dearer than the table's price, so the payment outlasts the pop-in.
  stand->runtimePrice = 20;
  const int price = stand->runtimePrice;
  StandOn("Stand/Pad");
  Frames(60);
  EXPECT_FALSE(Shown("Stand/Pad"));
  EXPECT_EQ(stand->runtimePrice, price) << "a hidden pad takes no payment";
  EXPECT_EQ(coins->Value(), 100);

  const engine::Transform& slab = Find("Stand/Pad/Slab")->transform();
  const engine::Vec3 slabSize = slab.localScale();
  Item("Hill/TurbinePlot")->OnPurchased();
  EXPECT_TRUE(Shown("Stand/Pad"));
  EXPECT_FALSE(Shown("BackpackI/Pad")) << "only the next one comes up";
  // It grows in, the slab and the tag together, to the size it was made at.
  const engine::Transform& tag = Tag("Stand/Pad")->tag->transform();
  Frames(2);
  EXPECT_LT(slab.localScale().x, 0.5f * slabSize.x);
  EXPECT_LT(tag.localScale().x, 0.5f);
  // Popping in, the tag keeps its place over the pad.
  const PriceTag& label = *Tag("Stand/Pad");
  const engine::Vec3 over = engine::Camera::main()->WorldToScreenPoint(
      stand->transform().position() + engine::Vec3{0.0f, label.height, 0.0f});
  const engine::Vec2 centre = label.tag->ScreenRect().center();
  EXPECT_NEAR(centre.x, over.x, 3.0f);
  EXPECT_NEAR(centre.y, over.y, 3.0f);
  Frames(40);
  EXPECT_TRUE(Tag("Stand/Pad")->tag->gameObject().activeSelf());
  EXPECT_NEAR(tag.localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(slab.localScale().x, slabSize.x, 1e-4f);
  Frames(120);
  // The player standing there all along pays it now.
  EXPECT_TRUE(stand->isPurchased);
  EXPECT_EQ(coins->Value(), 100 - price);
  EXPECT_TRUE(Shown("BackpackI/Pad"));
  // The pad paid on shrinks away and leaves the stand.
  Frames(40);
  EXPECT_FALSE(Find("Stand/Pad/Slab")->activeSelf());
  EXPECT_NEAR(slab.localScale().x, slabSize.x, 1e-4f) << "put back for a later look";
}

TEST_F(ChainRevealTest, ARestartShowsWhatTheSaveRevealedAtOnce) {
  Open();
  Frames(2);
  Item("Farm/Patch")->OnPurchased();
  // Bought out of order by a save from before the chain was hidden.
  Item("Stand/Pad")->OnPurchased();
  Item("Cliff/Platform")->OnPurchased();
  Frames(2);
  Restart();
  Open();
  Frames(1);
  EXPECT_TRUE(Shown("Press/Ground")) << "after the bought patch";
  EXPECT_FALSE(Shown("Hill/TurbinePlot"));
  EXPECT_TRUE(Shown("Stand/Pad")) << "bought itself";
  EXPECT_FALSE(Find("Stand/Pad/Slab")->activeSelf()) << "its pad gone at once";
  EXPECT_TRUE(Find("Cliff/Platform/Slab")->activeSelf()) << "a slab that is the bought floor stays";
  EXPECT_TRUE(Shown("BackpackI/Pad")) << "after the bought stand";
  EXPECT_EQ(Find("BackpackI/Pad/Slab")->transform().localScale(),
            Find("BackpackII/Pad/Slab")->transform().localScale())
      << "shown at its size, not growing in";
}

}  // namespace
