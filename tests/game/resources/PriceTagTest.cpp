// The price tags of the island's purchasables: every item for sale shows its
// price, its kind's icon and a slab above the ground; paying fills the ring,
// and the purchase takes the tag and the slab away.

#include "game/resources/PriceTag.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/IntVariable.h"
#include "game/goals/ChainReveal.h"
#include "tests/game/GameFixture.h"

namespace {

using PriceTagTest = gametest::GameFixture;

float Bottom(const engine::GameObject& o) {
  return o.transform().position().y - o.transform().lossyScale().y * 0.5f;
}

// The highest top of the theme's ground discs: what a slab must stand above.
float GroundTop(const engine::Scene& scene) {
  float top = 0.0f;
  for (const char* disc : {"Worlds/Shore/Sand", "Worlds/Snow/Snowfield", "Worlds/Volcano/Rock"}) {
    const engine::GameObject* o = scene.Find(disc);
    if (o) top = std::max(top, o->transform().position().y + o->transform().lossyScale().y);
  }
  return top;
}

TEST_F(PriceTagTest, EveryPurchasableShowsItsPriceIconAndASlabAboveTheGround) {
  Open();
  Frames(2);
  // Each as it shows once the unlock before it is bought, grown in.
  for (ChainReveal* reveal : runtime->scene().FindObjectsOfType<ChainReveal>()) reveal->Reveal();
  Frames(60);
  const float ground = GroundTop(runtime->scene());
  int items = 0;
  for (PurchasableItem* item : runtime->scene().FindObjectsOfType<PurchasableItem>()) {
    ++items;
    const std::string name = item->gameObject().name();
    PriceTag* tag = item->gameObject().GetComponentInChildren<PriceTag>(true);
    ASSERT_TRUE(tag) << name << " has no price tag";
    EXPECT_EQ(tag->item.get(), item) << name;
    ASSERT_TRUE(item->text) << name << " has no price label";
    EXPECT_TRUE(item->text->gameObject().transform().IsChildOf(tag->transform())) << name;
    const std::string price = std::to_string(item->Price->Value());
    const bool coins = item->purchasableType == ResourceType::Type0;
    EXPECT_EQ(item->text->text, (coins ? "$" : "") + price) << name;
    const auto k = static_cast<size_t>(ResourceIndexOf(item->purchasableType));
    EXPECT_EQ(tag->icon->sprite, tag->kindSprites.at(k)) << name;
    ASSERT_TRUE(tag->lockedSlab) << name;
    EXPECT_TRUE(tag->lockedSlab->activeInHierarchy()) << name;
    EXPECT_LT(tag->lockedSlab->GetComponent<engine::MeshRenderer>()->color.a, 1.0f) << name;
    EXPECT_GT(Bottom(*tag->lockedSlab), ground) << name << "'s slab is inside the ground";
    // The land's own model, where it has one, is not swallowed by the ground either.
    for (const engine::GameObject* model : {item->meshMaterialObj.get(), item->Mesh.get()}) {
      if (!model || !model->GetComponent<engine::MeshRenderer>()) continue;
      const float top = model->transform().position().y + model->transform().lossyScale().y * 0.5f;
      EXPECT_GT(top, ground) << name << "'s " << model->name() << " is inside the ground";
    }
  }
  EXPECT_GE(items, 4);
}

TEST_F(PriceTagTest, PayingFillsTheRingAndThePurchaseTakesTheTagAway) {
  Open();
  Frames(2);
  auto* item = Get<PurchasableItem>("Farm/Patch");
  auto* tag = Get<PriceTag>("Farm/Patch/PriceTag");
  const int price = item->Price->Value();
  ASSERT_GE(price, 4);
  EXPECT_FLOAT_EQ(tag->ring->fraction(), 0.0f);
  Asset<IntVariable>("Res_Coins")->Value(price / 2);
  Find("Player")->transform().SetPosition(Find("Farm/Patch")->transform().position());
  Frames(120);
  EXPECT_EQ(item->runtimePrice, price - price / 2);
  EXPECT_NEAR(tag->ring->fraction(), static_cast<float>(price / 2) / price, 1e-5f);
  EXPECT_TRUE(tag->tag->gameObject().activeSelf());

  // Out of coins the payment stopped; walking in again pays the rest.
  Find("Player")->transform().SetPosition(Find("Farm/Patch")->transform().position() +
                                          engine::Vec3{0.0f, 0.0f, -6.0f});
  Frames(5);
  Asset<IntVariable>("Res_Coins")->Value(price);
  Find("Player")->transform().SetPosition(Find("Farm/Patch")->transform().position());
  Frames(120);
  ASSERT_TRUE(item->isPurchased);
  EXPECT_FALSE(tag->tag->gameObject().activeSelf());
  EXPECT_FALSE(tag->lockedSlab->activeSelf());
}

}  // namespace
